#pragma once

#include "model/PendingReward.h"

#include <optional>

// The reward a rewarded advert was asked for: one at a time, set when it is asked for and taken
// once when the advert has been watched to its end.
class RewardedAdverts {
public:
    // Rewarded adverts that paid, by what they paid.
    struct Paid {
        long long lucky = 0;
        long long boosts = 0;
        long long doubledGathers = 0;
        long long achievements = 0;
    };

    const std::optional<PendingReward>& pending() const { return reward; }
    // The next rewarded advert pays reward, in place of whatever was asked for before.
    void askFor(PendingReward reward);
    // The achievements overlay gave up the second gathering it asked an advert for.
    void forgetAchievementGold();
    // The advert was watched to its end: pays the pending reward and takes it. Nothing is paid
    // when none waits (an achievement's second gathering given up while the advert ran).
    void advertWatched();
    // The advert asked for could not be shown: the screen that asked for it is offered again
    // where nothing was paid at the request (a lucky prize, a doubled cash gathering).
    void advertNotShown() const;

    const Paid& paid() const { return paidSoFar; }

private:
    std::optional<PendingReward> reward;
    Paid paidSoFar;
};
