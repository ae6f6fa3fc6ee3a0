#pragma once

#include "model/ModelHooks.h"

class GameScene;

// The game's answers to the model: the physics gravity, rebuilding the machines after a
// prestige, whether a lucky ball is in the factory, and the score for the leaderboard.
class SceneHooks : public ModelHooks {
public:
    explicit SceneHooks(GameScene& scene) : scene(scene) {}

    void setWorldGravity(float y) override;
    void rebuildMachines() override;
    bool isLuckyBallInFactory() override;
    void SaveHighScore(int score) override;

private:
    GameScene& scene;
};
