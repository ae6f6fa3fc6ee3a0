#pragma once

#include "scene/NoPanelView.h"

#include <memory>

// What the factory and the model ask of the bottom panel and the top bar. These answers are
// those of a game without them; the panel installs its own when it starts.
class SceneUi : public NoPanelView {
public:
    virtual void showLuckyOverlay() {}
    virtual void showCollectOverlay() {}
    // The top bar's height in pixels.
    virtual float topBarHeight() const { return 0.0f; }
    virtual void updateMultiplierCountDowns() {}
    // Shows the achievement button lit when an achievement can be collected.
    virtual void showAchievementButton(bool collectable) { (void)collectable; }
    // The balls tab redraws all its cells at its next update.
    virtual void forceRefreshBallsTab() {}
    // The current tab redraws all its cells at its next update.
    virtual void refreshCurrentPanel() {}
    // The balls and upgrades tabs redraw all their cells at their next update.
    virtual void forceRefreshBallsAndUpgradesTabs() {}
    // Income per second noted by the boosts tab when the cash-drop advert was started.
    virtual double IPSForAd() const { return 0.0; }

    static SceneUi& current();
    // Installs the panel's answers; null restores these.
    static void install(std::shared_ptr<SceneUi> ui);
};
