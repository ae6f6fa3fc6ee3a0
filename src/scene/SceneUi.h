#pragma once

#include "scene/NoPanelView.h"

#include <memory>

// What the factory asks of the bottom panel and the top bar. These answers are those of a
// game that shows neither (headless runs); the panel installs its own.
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

    static SceneUi& current();
    // Installs the panel's answers; null restores these.
    static void install(std::shared_ptr<SceneUi> ui);
};
