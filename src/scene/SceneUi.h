#pragma once

#include <memory>

// What the factory asks of the bottom panel and the top bar. These answers are those of a
// game that shows neither (headless runs); the panel installs its own.
class SceneUi {
public:
    virtual ~SceneUi() = default;

    virtual bool isShowingOverlay() const { return false; }
    virtual void showLuckyOverlay() {}
    virtual void showCollectOverlay() {}
    // The bottom panel's top edge, pixels from the bottom of the screen.
    virtual float getPanelYPos() const { return 0.0f; }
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
