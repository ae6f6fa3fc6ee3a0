/*
 * Passes the model's requests on to the scene, the current SceneUi and the leaderboard, keeping no
 * state but a reference to the GameScene, which must outlive it. SceneUi is looked up at each
 * call, so a panel installed later is the one reached.
 */
#include "scene/SceneHooks.h"

#include "platform/scene/Scene.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"
#include "services/LeaderBoardManager.h"

void SceneHooks::setWorldGravity(float y) {
    scene.scene().physics().setGravity({0.0f, y});
}

void SceneHooks::rebuildMachines() {
    scene.rebuildMachines();
}

bool SceneHooks::isLuckyBallInFactory() {
    return scene.findLuckyBall() != nullptr;
}

void SceneHooks::refreshCurrentPanel() {
    SceneUi::current().refreshCurrentPanel();
}

void SceneHooks::forceRefreshBallsAndUpgradesTabs() {
    SceneUi::current().forceRefreshBallsAndUpgradesTabs();
}

void SceneHooks::SaveHighScore(int score) {
    LeaderBoardManager::SaveHighScore(score);
}

void SceneHooks::happened(GameEvent event) {
    // Events from the model carry no place, so a listener gets an empty position.
    scene.happened(event, std::nullopt);
}

void SceneHooks::showLuckyOverlay() {
    SceneUi::current().showLuckyOverlay();
}

void SceneHooks::showCollectOverlay() {
    SceneUi::current().showCollectOverlay();
}

void SceneHooks::showBoostsCollectOverlay() {
    SceneUi::current().showBoostsCollectOverlay();
}
