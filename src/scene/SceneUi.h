#pragma once

#include "scene/NoPanelView.h"

#include <memory>
#include <string>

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
    // A rewarded advert is ready: the Lucky and Collect overlays enable their advert buttons,
    // shown or hidden.
    virtual void luckyDidLoadAd() {}
    virtual void collectDidLoadAd() {}
    // A rewarded advert went up: the Collect overlay greys its advert button.
    virtual void collectDidStartAd() {}
    // Shows a short line over every screen for a moment; it takes no presses and pauses nothing.
    virtual void showToast(const std::string& line) { (void)line; }
    // Names the boost an advert just paid for.
    virtual void showBoostsCollectOverlay() {}
    // Whether the panel has the consent screens; without them start-up goes on as if the
    // player had closed them.
    virtual bool hasConsentOverlay() const { return false; }
    virtual void showConsentOverlay() {}
    // The top bar sits this many canvas units lower, leaving room for the banner.
    virtual void setTopBarYConstraint(float units) { (void)units; }
    // The settings tab redraws its cells at its next update.
    virtual void forceRefreshSettingsTab() {}

    static SceneUi& current();
    // Installs the panel's answers; null restores these.
    static void install(std::shared_ptr<SceneUi> ui);
};
