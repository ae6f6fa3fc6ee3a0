#pragma once

#include "scene/NoPanelView.h"
#include "services/ServicesUi.h"

#include <memory>
#include <string>

// What the factory, the model and the service bridges ask of the bottom panel and the top bar.
// These answers are those of a game without them; the panel installs its own when it starts.
class SceneUi : public NoPanelView, public ServicesUi {
public:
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
    // Whether the panel has the consent screens; without them start-up goes on as if the
    // player had closed them.
    virtual bool hasConsentOverlay() const { return false; }
    virtual void showConsentOverlay() {}

    static SceneUi& current();
    // Installs the panel's answers, for the service bridges too; null restores these.
    static void install(std::shared_ptr<SceneUi> ui);
};
