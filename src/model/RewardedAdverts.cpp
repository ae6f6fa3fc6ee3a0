/*
 * Keeps a single slot for the reward a rewarded advert will pay, and routes the payout to the
 * achievement, lucky ball or boost model by the kind held. Asking fills the slot and a finished
 * advert empties it. A failed showing leaves the slot filled and reopens the lucky or collect
 * screen for the kinds that need it.
 */
#include "model/RewardedAdverts.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "platform/Log.h"

namespace {

// Joins several lambdas into one visitor. A lambda naming the exact reward type wins over the
// generic one, so the generic one receives just the kinds left over.
template <class... Kinds> struct Overloaded : Kinds... { using Kinds::operator()...; };
template <class... Kinds> Overloaded(Kinds...) -> Overloaded<Kinds...>;

} // namespace

void RewardedAdverts::askFor(PendingReward asked) {
    reward = asked;
}

void RewardedAdverts::forgetAchievementGold() {
    if (reward && std::holds_alternative<Reward::AchievementGold>(*reward)) {
        reward.reset();
    }
}

void RewardedAdverts::advertWatched() {
    if (!reward) {
        Log::write("AdManager: the achievement this advert was for is no longer waiting; nothing is paid");
        return;
    }
    ModelHooks::current().happened(GameEvent::RewardPaid);
    Brain::statistics().advertWatched();
    const PendingReward paying = *reward;
    const bool boostNotice = std::holds_alternative<Reward::CashDrop>(paying) ||
                             std::holds_alternative<Reward::DoubleIncome>(paying);
    std::visit(Overloaded{
                   [this](const Reward::AchievementGold&) {
                       ++paidSoFar.achievements;
                       Brain::achievement().collectDoubleAdFinished();
                   },
                   [this](const Reward::LuckyPrize&) {
                       ++paidSoFar.lucky;
                       Brain::luckyball().collect();
                   },
                   [this](const auto&) {
                       // The counter is chosen from lastIndex before adDidFinish runs: -1 counts
                       // as a doubled gathering, 0 or more as a boost.
                       ++(Brain::boost().lastIndex() < 0 ? paidSoFar.doubledGathers : paidSoFar.boosts);
                       Brain::boost().adDidFinish();
                   },
               },
               paying);
    // Emptied after the payout, so pending() still reports the reward while the payout runs.
    reward.reset();
    if (boostNotice) {
        ModelHooks::current().showBoostsCollectOverlay();
    }
}

void RewardedAdverts::advertNotShown() const {
    // The achievements overlay stays open, and a doubled idle gather has banked its plain share.
    if (!reward) {
        return;
    }
    if (std::holds_alternative<Reward::LuckyPrize>(*reward)) {
        ModelHooks::current().showLuckyOverlay();
    } else if (std::holds_alternative<Reward::DoubledCashGather>(*reward)) {
        ModelHooks::current().showCollectOverlay();
    }
}
