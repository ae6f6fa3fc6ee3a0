#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class GameScene;

// A scripted player for runs without a panel: every few seconds it gathers the idle income or
// the cash into the bank, as the Collect overlay offers them (doubled by a rewarded advert
// whenever one is ready, and a plain gathering now and then followed by an interstitial), and
// buys, through the scene's own upgrade actions, whatever the bank affords, cheapest first.
class Autoplayer : public Component {
public:
    static constexpr double secondsBetweenTurns = 5.0;
    // The bank credits a gathering over a few ticks; shopping waits for them.
    static constexpr double secondsToCredit = 0.5;
    // Game seconds that must pass between two interstitials after plain gatherings.
    static constexpr double interstitialSpacing = 46.0;

    explicit Autoplayer(GameScene& game) : game(game) {}

    // Buys the cheapest affordable upgrade until nothing more is affordable.
    void buyAllAffordable();

    std::int64_t purchases = 0;
    // Takes the doubled gathering a ready rewarded advert offers.
    bool watchesAdverts = true;
    std::int64_t advertsRequested = 0;

protected:
    void update() override;

private:
    // Gathers the cash, through a rewarded advert that doubles it when one is ready.
    void gather();
    // Buys the cheapest affordable upgrade; false when there is none.
    bool buyCheapest();

    GameScene& game;
    double nextGather = secondsBetweenTurns;
    // When to shop after the last gathering; negative when done.
    double nextShopping = -1.0;
    bool gatheredBefore = false;
    double lastInterstitial = -interstitialSpacing;
};
