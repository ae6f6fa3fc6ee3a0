#pragma once

#include "platform/scene/Ref.h"
#include "scene/SceneUi.h"
#include "ui/OverlayScreens.h"

class AdvertOffer;
class Panel;

// The panel's and the top bar's answers to the factory and the model, installed by the panel
// when it starts. Answers that need a part that is gone fall back to those of no panel.
class PanelSceneUi : public SceneUi {
public:
    explicit PanelSceneUi(Panel& panel);

    // Whether the installed answers are those of this panel.
    static bool isInstalledFor(const Panel& panel);

    bool isShowingOverlay() const override;
    float getPanelYPos() const override;
    float getPanelHeightRatio() const override;
    void showLuckyOverlay() override;
    void showCollectOverlay() override;
    float topBarHeight() const override;
    void updateMultiplierCountDowns() override;
    void showAchievementButton(bool collectable) override;
    void forceRefreshBallsTab() override;
    void refreshCurrentPanel() override;
    void forceRefreshBallsAndUpgradesTabs() override;
    void setTopBarYConstraint(float units) override;
    void luckyDidLoadAd() override;
    void collectDidLoadAd() override;
    void collectDidStartAd() override;
    void showToast(const std::string& line) override;
    void showBoostsCollectOverlay() override;
    bool hasConsentOverlay() const override;
    void showConsentOverlay() override;
    void forceRefreshSettingsTab() override;

private:
    // The advert offer on the overlay's root, or null.
    AdvertOffer* advertOffer(Overlay overlay) const;

    ObjectRef<Panel> panel;
};
