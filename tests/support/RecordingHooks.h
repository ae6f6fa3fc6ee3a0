/*
 * Replaces the model's calls into the rest of the game with counters and lists, so model tests
 * need no scene or panels. Calls that carry a value keep it in order; the others are only counted.
 */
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
    // The one hook that answers the model; the test chooses the answer through the field, and the
    // question itself is not counted.
    bool isLuckyBallInFactory() override { return luckyBallInFactory; }
    void showLuckyOverlay() override { ++luckyOffers; }
    void showCollectOverlay() override { ++collectOffers; }
    void showBoostsCollectOverlay() override { ++boostNotices; }

    int panelRefreshes = 0;
    int tabRefreshes = 0;
    int machineRebuilds = 0;
    int luckyOffers = 0;
    int collectOffers = 0;
    int boostNotices = 0;
    bool luckyBallInFactory = false;
    std::vector<int> scores;
    std::vector<float> gravities;
};
