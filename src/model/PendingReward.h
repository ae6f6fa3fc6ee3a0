#pragma once

#include "model/Luckyball.h"

#include <variant>

// What the rewarded advert asked for pays once it has been watched to its end.
namespace Reward {
// The factory's cash gathered doubled (1.5x without both consents).
struct DoubledCashGather {};
// The second share of a doubled idle income gathering, whose plain share was banked at the request.
struct DoubledIdleGather {};
// Two hours of the income per second noted at the request.
struct CashDrop {
    double incomePerSecond = 0.0;
};
struct DoubleIncome {};
struct LuckyPrize {
    Components::luckyball::type type = Components::luckyball::type::gold;
};
// The gold of an achievement's gathering once more.
struct AchievementGold {
    int index = 0;
};
} // namespace Reward

using PendingReward = std::variant<Reward::DoubledCashGather, Reward::DoubledIdleGather, Reward::CashDrop,
                                   Reward::DoubleIncome, Reward::LuckyPrize, Reward::AchievementGold>;
