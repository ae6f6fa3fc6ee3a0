#pragma once

#include "model/ModelHooks.h"

#include <vector>

// Counts the calls the model makes into the rest of the game.
class RecordingHooks : public ModelHooks {
public:
    void refreshCurrentPanel() override { ++panelRefreshes; }
    void forceRefreshBallsAndUpgradesTabs() override { ++tabRefreshes; }
    void SaveHighScore(int score) override { scores.push_back(score); }
    void setWorldGravity(float y) override { gravities.push_back(y); }
    void rebuildMachines() override { ++machineRebuilds; }
    bool isLuckyBallInFactory() override { return luckyBallInFactory; }

    int panelRefreshes = 0;
    int tabRefreshes = 0;
    int machineRebuilds = 0;
    bool luckyBallInFactory = false;
    std::vector<int> scores;
    std::vector<float> gravities;
};
