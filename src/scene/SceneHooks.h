#pragma once

#include "model/ModelHooks.h"

class GameScene;

// The game's answers to the model: the physics gravity, rebuilding the machines after a
// prestige and whether a lucky ball is in the factory; the panel's questions go on to the
// panel's installed SceneUi, the score to the leaderboard.
class SceneHooks : public ModelHooks {
public:
    explicit SceneHooks(GameScene& scene) : scene(scene) {}

    void setWorldGravity(float y) override;
    void rebuildMachines() override;
    bool isLuckyBallInFactory() override;
    void refreshCurrentPanel() override;
    void forceRefreshBallsAndUpgradesTabs() override;
    void SaveHighScore(int score) override;
    void happened(GameEvent event) override;
    void showLuckyOverlay() override;
    void showCollectOverlay() override;
    void showBoostsCollectOverlay() override;

private:
    GameScene& scene;
};
