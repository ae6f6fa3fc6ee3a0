#pragma once

#include "model/GameEvent.h"

#include <memory>

// Calls the model makes into the panel, the leaderboard and the factory scene. Each does
// nothing until the part of the game that answers it installs its own implementation.
class ModelHooks {
public:
    virtual ~ModelHooks() = default;

    // The panel redraws its current tab (after a purchase, deposit, collection or reward).
    virtual void refreshCurrentPanel() {}
    // The balls and upgrades tabs redraw all their cells at their next update.
    virtual void forceRefreshBallsAndUpgradesTabs() {}
    // The leaderboard takes the player's score.
    virtual void SaveHighScore(int score) { (void)score; }
    // The scene sets the physics gravity to (0, y).
    virtual void setWorldGravity(float y) { (void)y; }
    // The scene rebuilds both grinders and both hammers for the current upgrade levels.
    virtual void rebuildMachines() {}
    // The Lucky and Collect overlays offer again what an advert that did not show was for.
    virtual void showLuckyOverlay() {}
    virtual void showCollectOverlay() {}
    // The boosts' notice names the boost an advert just paid for.
    virtual void showBoostsCollectOverlay() {}
    // Whether the factory holds a lucky ball (a ball of level -1).
    virtual bool isLuckyBallInFactory() { return false; }
    // Something the player would notice happened in the game (a purchase, a gather, a reward, a prestige).
    virtual void happened(GameEvent event) { (void)event; }

    static ModelHooks& current();
    // Installs hooks; null restores the ones that do nothing.
    static void install(std::shared_ptr<ModelHooks> hooks);
};
