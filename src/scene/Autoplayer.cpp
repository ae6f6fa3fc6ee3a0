/*
 * Plays the economy on a timer by calling the model and the scene's actions directly. Each turn
 * gathers the waiting income, by advert or plainly, and a moment later spends the bank. Shopping
 * collects everything that can be bought, buys the cheapest and starts over until nothing is left.
 * The two due times, nextGather and nextShopping, link the halves and are moved by update alone.
 */
#include "scene/Autoplayer.h"

#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "scene/FactoryLayout.h"
#include "scene/GameScene.h"
#include "services/AdManager.h"

#include <functional>
#include <vector>

namespace {

// One thing the player could buy now: its price and the scene action that buys it.
struct Offer {
    double cost;
    std::function<void()> buy;
};

using hammerType = Components::hammer::type;
using grinderType = Components::grinder::type;
using worldType = Components::world::type;

// The three helpers differ only in the model part they ask, since each part has its own option
// enum. An offer is added only when canBuy agrees, so the list never holds something to save up
// for. The action is captured by value because the helper's parameter is gone by the time the
// offer is bought.
void offerMachines(GameScene& game, std::vector<Offer>& offers) {
    const auto hammer = [&](hammerType option, void (GameScene::*action)()) {
        if (Brain::hammer().canBuy(option)) {
            offers.push_back({Brain::hammer().getCostValue(option), [&game, action] { (game.*action)(); }});
        }
    };
    const auto grinder = [&](grinderType option, void (GameScene::*action)()) {
        if (Brain::grinder().canBuy(option)) {
            offers.push_back({Brain::grinder().getCostValue(option), [&game, action] { (game.*action)(); }});
        }
    };
    const auto world = [&](worldType option, void (GameScene::*action)()) {
        if (Brain::world().canBuy(option)) {
            offers.push_back({Brain::world().getCostValue(option), [&game, action] { (game.*action)(); }});
        }
    };
    hammer(hammerType::speed, &GameScene::increaseHammerSpeed);
    hammer(hammerType::height, &GameScene::increaseHammerHeight);
    grinder(grinderType::speed, &GameScene::increaseGrinderSpeed);
    grinder(grinderType::teethCount, &GameScene::increaseGrinderTeethCount);
    grinder(grinderType::teethSize, &GameScene::increaseGrinderTeethSize);
    grinder(grinderType::size, &GameScene::increaseGrinderSize);
    world(worldType::gravity, &GameScene::increaseGravity);
    world(worldType::ballPeriod, &GameScene::increaseProduction);
}

std::vector<Offer> offers(GameScene& game) {
    std::vector<Offer> found;
    // The layout's pipes set how many generators are asked, so the source array needs an entry for
    // each pipe.
    for (int i = 0; i < static_cast<int>(game.layout().pipes.size()); ++i) {
        const Components::source& generator = *Brain::sourceArray()[static_cast<std::size_t>(i)];
        if (generator.canBuy()) {
            found.push_back({generator.getCostValue(), [&game, i] { game.buyBall(i); }});
        }
    }
    offerMachines(game, found);
    return found;
}

} // namespace

void Autoplayer::update() {
    const double now = scene().time().time();
    // A turn at 10.0 sets shopping for 10.5 and the next turn for 15.0; each happens on the first
    // update at or after its time. Shopping is scheduled even if gather returns early, as the bank
    // may still hold money.
    if (now >= nextGather) {
        nextGather = now + secondsBetweenTurns;
        nextShopping = now + secondsToCredit;
        gather();
    }
    if (nextShopping >= 0.0 && now >= nextShopping) {
        // A negative time means no shopping is pending, so each turn shops once.
        nextShopping = -1.0;
        buyAllAffordable();
    }
}

void Autoplayer::gather() {
    Components::world& world = Brain::world();
    if (world.stopUpdateAds) {
        return; // an advert is on screen
    }
    // What the Collect overlay offers: the idle income waiting since a return, else the cash,
    // doubled by a rewarded advert when one is ready.
    const bool idle = world.canGetIdleIncomeToCollect();
    // Without idle income or cash there is nothing to double, and no advert is spent on it.
    const bool worthDoubling = idle || world.getCashValue() > 0.0;
    if (watchesAdverts && worthDoubling && AdManager::IsRewardedVideoReady()) {
        // The boost has to know which income is being doubled before the video is shown. Nothing
        // is gathered on this path; gather returns and leaves the payment to the advert's reward.
        Brain::setIsBoostRW(true);
        if (idle) {
            Brain::boost().didStartDoubleIdleAd();
        } else {
            Brain::boost().didStartDoubleCashAd();
        }
        AdManager::showVideo();
        ++advertsRequested;
        return;
    }
    // Idle income goes first and ends the turn, so any cash waits for a later one.
    if (idle) {
        Log::write("Autoplayer: gathered the idle income of " + Brain::convertValueToDisplay(world.idleIncome));
        world.collectIdleIncome();
        return;
    }
    world.convertCashToBank();
    // The plain gathering may be followed by an interstitial, never the first one and at
    // most one every interstitialSpacing game seconds.
    const double now = scene().time().time();
    // The first plain gathering only sets the flag. Doubled and idle gatherings return earlier and
    // so don't count as the first.
    if (!gatheredBefore) {
        gatheredBefore = true;
    } else if (lastInterstitial + interstitialSpacing < now) {
        lastInterstitial = now;
        AdManager::showInterstitial();
    }
}

void Autoplayer::buyAllAffordable() {
    // Ends when no offer is left, so it relies on purchases using up the bank or reaching the top
    // levels.
    while (buyCheapest()) {
        ++purchases;
    }
}

bool Autoplayer::buyCheapest() {
    // The list is built anew for every purchase, since the last one may have changed prices and
    // what the bank affords.
    const std::vector<Offer> found = offers(game);
    const Offer* cheapest = nullptr;
    for (const Offer& offer : found) {
        // The strict comparison keeps the earlier of two equal prices: of 40, 15 and 15 the second
        // is bought. Generators therefore win ties against machines.
        if (!cheapest || offer.cost < cheapest->cost) {
            cheapest = &offer;
        }
    }
    if (!cheapest) {
        return false;
    }
    cheapest->buy();
    return true;
}
