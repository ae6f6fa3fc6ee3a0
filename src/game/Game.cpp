/*
 * Turns each player action into calls on the model, the factory or the advertising service.
 * Purchases and prestige go to the GameScene found in awake, while the rest works through Brain's
 * shared objects. Where an advert pays a reward, the reward is registered first and the advert
 * shown after, and the advert's outcome comes back through rewardedAdvertWatched or
 * rewardedAdvertNotShown.
 */
#include "game/Game.h"

#include "model/Brain.h"
#include "model/BoostShop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/AdManager.h"

Game* Game::of(const Scene& scene) {
    const std::vector<Game*> games = scene.findObjectsOfType<Game>();
    return games.empty() ? nullptr : games.front();
}

// Until this has run, or when the object has no GameScene, factory is null and the buying methods
// and prestige return false.
void Game::awake() {
    factory = gameObject().getComponent<GameScene>();
}

bool Game::buyGenerator(int index) {
    return factory && factory->buyBall(index);
}

bool Game::buyUpgrade(GameScene::Upgrade upgrade) {
    return factory && factory->buyUpgrade(upgrade);
}

// Lets the world run again, undoing holdWorld(true). The gathering counts towards the achievement
// whichever of the two incomes is taken.
void Game::gather() {
    Components::world& world = Brain::world();
    world.stopUpdate = false;
    if (world.canGetIdleIncomeToCollect()) {
        world.collectIdleIncome();
    } else {
        world.convertCashToBank();
    }
    Brain::achievement().increment(Components::achievement::type::gather, 1);
}

void Game::gatherDoubled() {
    Components::world& world = Brain::world();
    world.stopUpdate = false;
    if (world.canGetIdleIncomeToCollect()) {
        Brain::boost().didStartDoubleIdleAd();
    } else {
        Brain::boost().didStartDoubleCashAd();
    }
    // Counted when the player asks, before the outcome of the advert is known.
    Brain::achievement().increment(Components::achievement::type::gather, 1);
    showAdvert();
}

bool Game::buyBoost(int cell) {
    return BoostShop::buy(cell, Brain::world().incomePerSecond());
}

bool Game::prestige() {
    return factory && factory->prestige();
}

void Game::showAdvert() {
    AdManager::showVideo();
}

void Game::watchAdvertFor(PendingReward reward) {
    Brain::rewardedAdverts().askFor(reward);
    showAdvert();
}

// The ball type is read now and stored in the reward, so the request names the ball on offer at
// this moment.
void Game::watchAdvertForLuckyPrize() {
    watchAdvertFor(Reward::LuckyPrize{Brain::luckyball().luckyBallType});
}

bool Game::gatherAchievement(int index) {
    return Brain::achievement().collect(index);
}

bool Game::gatherAchievementDoubled(int index) {
    if (!Brain::achievement().collectDouble(index)) {
        return false;
    }
    // collectDouble has already paid the gold once and raised the level; the advert is for the
    // second payment.
    watchAdvertFor(Reward::AchievementGold{index});
    return true;
}

void Game::giveUpAchievementGold() {
    Brain::rewardedAdverts().forgetAchievementGold();
}

void Game::visitSocialPage(SocialPages::Page page) {
    SocialPages::visit(page, factory ? &factory->saveData : nullptr);
}

void Game::chooseConsent(bool analytics, bool advertising) {
    Brain::setAnalyticConsent(analytics);
    Brain::setAdConsent(advertising);
    // Told last, once both choices are stored.
    AdManager::tellGivenConsent();
}

void Game::holdWorld(bool held) {
    Brain::world().stopUpdate = held;
}

bool Game::noAdsPurchased() const {
    return Brain::world().noAdsPurchased();
}

bool Game::hasChosenConsent() const {
    return Brain::hasChosenConsent();
}

bool Game::adConsentGiven() const {
    return Brain::adConsentGiven();
}

void Game::consentRulesDoNotApply() {
    Brain::setAdConsent(true);
    Brain::setAnalyticConsent(true);
}

// This flag is separate from the one holdWorld sets, so the end of an advert does not release a
// world held by an overlay.
void Game::fullScreenAdvertShowing(bool showing) {
    Brain::world().stopUpdateAds = showing;
}

void Game::rewardedAdvertWatched() {
    Brain::rewardedAdverts().advertWatched();
}

void Game::rewardedAdvertNotShown() {
    Brain::rewardedAdverts().advertNotShown();
}
