/*
 * Keeps the boost timers and pays what a rewarded advert earned. A didStart method records the
 * reward through askFor, and adDidFinish later reads it back with pendingIndex and pays it. The
 * income for a cash drop travels inside the pending reward, so it is fixed when the advert is
 * asked for. Times are whole seconds since 1970.
 */
#include "model/Boost.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/Utilities.h"
#include "platform/Log.h"

#include <algorithm>

namespace Components {

namespace {
// Seconds from now until a stamp, never below zero; computed wide so no stamp overflows.
float secondsUntil(std::int64_t stamp) {
    const std::int64_t now = Utilities::timeSince1970();
    // A float holds whole seconds exactly up to 16777216; longer times are rounded.
    return static_cast<float>(std::max<std::int64_t>(0, stamp - now));
}
} // namespace

float boost::getDoubleIncomeTimeLeftSeconds() const {
    return secondsUntil(doubleIncomeEndTimeStamp());
}

void boost::addDoubleIncomeTimeSeconds(std::int32_t seconds) {
    const std::int32_t now = Utilities::timeSince1970();
    // Running time is extended from its end, not from now, so nothing already earned is lost: with
    // 600 s left, adding 7200 leaves 7800. An end stamp at or before now starts afresh.
    if (now < doubleIncomeEndTimeStamp()) {
        setDoubleIncomeEndTimeStamp(doubleIncomeEndTimeStamp() + seconds);
    } else {
        setDoubleIncomeEndTimeStamp(now + seconds);
    }
}

float boost::getTimeTillNextAdDropSeconds() const {
    // Widened before the addition, so a stamp near the 32-bit limit cannot overflow. A stamp of 0
    // ends the cool-down at 7200, long past, so the boost is ready.
    return secondsUntil(static_cast<std::int64_t>(timeSinceLastAdDrop()) + adCooldownSeconds);
}

float boost::getTimeTillNextAdDoubleSeconds() const {
    return secondsUntil(static_cast<std::int64_t>(timeSinceLastAdDouble()) + adCooldownSeconds);
}

std::optional<std::int32_t> boost::pendingIndex() {
    const std::optional<PendingReward>& pending = Brain::rewardedAdverts().pending();
    if (!pending) {
        return std::nullopt;
    }
    if (std::holds_alternative<Reward::DoubledCashGather>(*pending)) {
        return doubleCashIndex;
    }
    if (std::holds_alternative<Reward::DoubledIdleGather>(*pending)) {
        return doubleIdleIndex;
    }
    if (std::holds_alternative<Reward::CashDrop>(*pending)) {
        return cashDropIndex;
    }
    if (std::holds_alternative<Reward::DoubleIncome>(*pending)) {
        return doubleIncomeIndex;
    }
    return std::nullopt;
}

std::int32_t boost::lastIndex() const {
    // The fallback 0 equals cashDropIndex, so this result cannot tell a cash drop from no reward.
    // adDidFinish therefore uses pendingIndex with noBoostIndex.
    return pendingIndex().value_or(0);
}

double boost::cashDropIncome() const {
    const std::optional<PendingReward>& pending = Brain::rewardedAdverts().pending();
    // std::get_if gives null when the pending reward is of another kind, which leads to 0.
    const auto* drop = pending ? std::get_if<Reward::CashDrop>(&*pending) : nullptr;
    return drop ? drop->incomePerSecond : 0.0;
}

void boost::didStartDoubleIdleAd() {
    Brain::rewardedAdverts().askFor(Reward::DoubledIdleGather{});
    Brain::world().collectHalfDoubleIdleIncome();
}

void boost::didStartDoubleCashAd() {
    Brain::rewardedAdverts().askFor(Reward::DoubledCashGather{});
}

void boost::didStartCashDropAd(double incomePerSecond) {
    Brain::rewardedAdverts().askFor(Reward::CashDrop{incomePerSecond});
}

void boost::didStartDoubleIncomeAd() {
    Brain::rewardedAdverts().askFor(Reward::DoubleIncome{});
}

void boost::adDidFinish() {
    switch (pendingIndex().value_or(noBoostIndex)) {
    case doubleCashIndex:
        Brain::world().convertDoubleCashToBank();
        break;
    case doubleIdleIndex:
        Brain::world().collectRemainderDoubleIdleIncome();
        break;
    case cashDropIndex:
        // An income of 5 per second pays 5 * 7200 = 36000.
        Brain::world().addToBank(cashDropIncome() * 60 * 60 * 2);
        // The cool-down starts at payout, not when the advert is asked for.
        setTimeSinceLastAdDrop(Utilities::timeSince1970());
        break;
    case doubleIncomeIndex:
        addDoubleIncomeTimeSeconds(doubleIncomeAdSeconds);
        setTimeSinceLastAdDouble(Utilities::timeSince1970());
        break;
    default:
        Log::write("invalid did finish index");
        break;
    }
    // Runs in every case, even when no boost reward was pending.
    ModelHooks::current().refreshCurrentPanel();
}

} // namespace Components
