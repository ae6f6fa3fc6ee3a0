/*
 * Tracks the achievements: how far each has come, when its next level can be gathered and how much
 * gold that pays. An index from the screens is mapped to a type, which selects the level field,
 * the current value, the goals and the texts. Levels live in the shared GameState, and a level
 * counts the rewards already gathered, so it also picks the next goal. collect pays once;
 * collectDouble pays at once and remembers the amount for collectDoubleAdFinished to pay again.
 */
#include "model/Achievement.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/NumberNotation.h"
#include "model/AnalyticsEvents.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Components {

namespace {

// The position in this table is the index that the public methods take, so reordering it changes
// which achievement an index means.
constexpr std::array<achievement::type, achievement::achievementCount> typeByIndex{
    achievement::type::ballsCrushed, achievement::type::ballsTapped,  achievement::type::gather,
    achievement::type::lifetimeMoney, achievement::type::minutesInApp, achievement::type::prestige,
    achievement::type::secondsTapped,
};

using GoalRow = std::array<double, achievement::completeLevel>;

// The goals for one type, indexed by level and rising along the row. A change of completeLevel
// needs matching rows, since a std::array fills missing values with zero, and a goal of zero would
// be met at once.
GoalRow goalsOf(achievement::type kind) {
    switch (kind) {
    case achievement::type::ballsCrushed:
        return {100, 6000, 100000, 300000, 600000, 1200000, 2400000};
    case achievement::type::ballsTapped:
        return {10, 100, 500, 2000, 6000, 15000, 30000};
    case achievement::type::gather:
        return {5, 15, 35, 75, 120, 225, 420};
    case achievement::type::lifetimeMoney:
        return {1000, 1e9, std::pow(10.0, 20.0), std::pow(10.0, 30.0), std::pow(10.0, 40.0), std::pow(10.0, 50.0),
                1e60};
    case achievement::type::minutesInApp:
        return {5, 30, 60, 120, 240, 480, 1000};
    case achievement::type::prestige:
        return {1, 2, 3, 5, 7, 10, 15};
    case achievement::type::secondsTapped:
        break;
    }
    return {5, 100, 600, 2400, 6000, 12000, 24000};
}

// Lifetime play-time milestones in minutes, reported once each in this order.
constexpr std::array<double, achievement::playTimeMilestoneCount> playTimeMilestones{1, 2, 5, 10, 20, 30};

// In this and the similar switches one type leaves by break and takes the final return, which also
// gives any unlisted value a result.
const char* titleOf(achievement::type kind) {
    switch (kind) {
    case achievement::type::ballsCrushed:
        return "Balls crushed in app";
    case achievement::type::ballsTapped:
        return "Tap and break";
    case achievement::type::secondsTapped:
        return "Factory speed up";
    case achievement::type::gather:
        return "Gather income";
    case achievement::type::prestige:
        return "Prestige";
    case achievement::type::minutesInApp:
        return "Time in app";
    case achievement::type::lifetimeMoney:
        break;
    }
    return "Lifetime cash";
}

// The unit carries its own leading space because it is appended directly to the progress text;
// types without a unit give an empty string.
const char* unitOf(achievement::type kind) {
    switch (kind) {
    case achievement::type::ballsTapped:
        return " balls";
    case achievement::type::secondsTapped:
        return " seconds";
    case achievement::type::gather:
    case achievement::type::prestige:
        return " times";
    case achievement::type::minutesInApp:
        return " minutes";
    case achievement::type::ballsCrushed:
    case achievement::type::lifetimeMoney:
        break;
    }
    return "";
}

// A lifetime bank goal in the notation of the money read-outs; in the game's own suffixes it
// keeps the achievements' integer form.
std::string lifetimeMoneyGoalText(double goal) {
    const NumberNotation::Choice notation = NumberNotation::stored();
    return notation == NumberNotation::Suffixes ? Brain::convertValueToDisplayIntOld(goal)
                                                : NumberNotation::unshiftedNumber(goal, notation);
}

} // namespace

// An index outside the table falls back to the first type, so -1 acts as ballsCrushed and nothing
// is read out of bounds.
achievement::type achievement::getType(int index) {
    return index >= 0 && index < achievementCount ? typeByIndex[static_cast<std::size_t>(index)] : typeByIndex[0];
}

// Returns a reference into the given state, so reading and raising a level share one mapping from
// index to field.
std::int32_t& achievement::levelIn(GameState& state, int index) {
    switch (getType(index)) {
    case type::ballsCrushed:
        return state.ballsCrushedLevel;
    case type::ballsTapped:
        return state.ballsTappedLevel;
    case type::secondsTapped:
        return state.timeSpeedUpLevel;
    case type::gather:
        return state.gatherLevel;
    case type::prestige:
        return state.prestigeUnlockedLevel;
    case type::minutesInApp:
        return state.minutesInAppLevel;
    case type::lifetimeMoney:
        break;
    }
    return state.lifetimeMoneyLevel;
}

std::int32_t achievement::getLevel(int index) const { return levelIn(GameState::live(), index); }

// Prestige and lifetime money are read from their own model objects; the other types have counters
// of their own, which increment raises.
double achievement::getCurrentValue(int index) const {
    switch (getType(index)) {
    case type::ballsCrushed:
        return ballsCrushed();
    case type::ballsTapped:
        return ballsTapped();
    case type::secondsTapped:
        return secondsSpeedUp();
    case type::gather:
        return gathers();
    case type::prestige:
        return static_cast<double>(Brain::prestige().prestigeLevel());
    case type::minutesInApp:
        return minutesInApp();
    case type::lifetimeMoney:
        break;
    }
    return Brain::world().lifetimeBank();
}

// The clamp keeps a finished achievement, whose level equals completeLevel, on its last goal
// instead of reading past the row. Gathering at level 2 gives the third goal, 35.
double achievement::getGoalValue(int index) const {
    const std::int32_t level = std::clamp(getLevel(index), 0, completeLevel - 1);
    return goalsOf(getType(index))[static_cast<std::size_t>(level)];
}

// The reward for the level about to be gathered, so it must be read before levelUp. At level 3 it
// is 5 gold, or 2 * 3 + 4 = 10 for prestige.
double achievement::getCollect(int index) const {
    const double level = static_cast<double>(getLevel(index));
    return getType(index) == type::prestige ? 2 * level + 4 : level + 2;
}

// Checks canCollect itself, so a direct call can neither skip an unmet goal nor pass
// completeLevel. It pays nothing.
void achievement::levelUp(int index) {
    if (canCollect(index)) {
        levelIn(GameState::live(), index) += 1;
    }
}

// Each gathering raises one level by one, so the sum of the levels is the number of rewards
// gathered.
int achievement::gathered() const {
    return ballsCrushedLevel() + ballsTappedLevel() + gatherLevel() + lifetimeMoneyLevel() + minutesInAppLevel() +
           prestigeUnlockedLevel() + timeSpeedUpLevel();
}

void achievement::increment(type kind, double value) {
    switch (kind) {
    case type::ballsCrushed:
        setBallsCrushed(ballsCrushed() + value);
        break;
    case type::ballsTapped:
        setBallsTapped(ballsTapped() + value);
        break;
    case type::secondsTapped:
        setSecondsSpeedUp(secondsSpeedUp() + value);
        break;
    case type::gather:
        setGathers(gathers() + value);
        break;
    case type::minutesInApp:
        setMinutesInApp(minutesInApp() + value);
        reportPlayTimeMilestone();
        break;
    // Nothing to add here: getCurrentValue reads these two from the prestige and the world.
    case type::prestige:
    case type::lifetimeMoney:
        break;
    }
}

// The stored stage is the number of milestones already reported and so the index of the next. Each
// call reports at most one: if the first call finds 6 minutes, it reports 1, and the next two
// calls report 2 and 5. A stage outside the table ends the reporting.
void achievement::reportPlayTimeMilestone() {
    const std::int32_t stage = minutesRetentionLV();
    if (stage < 0 || stage >= static_cast<std::int32_t>(playTimeMilestones.size())) {
        return;
    }
    const double minutes = playTimeMilestones[static_cast<std::size_t>(stage)];
    if (minutesInApp() >= minutes) {
        AnalyticsEvents::played(minutes);
        setMinutesRetentionLV(stage + 1);
    }
}

bool achievement::canCollect(int index) const {
    // Needed because getGoalValue clamps: a finished achievement has already met its last goal and
    // would otherwise stay collectable for ever.
    if (getLevel(index) > completeLevel - 1) {
        return false;
    }
    return getCurrentValue(index) >= getGoalValue(index);
}

bool achievement::isAvailable() const {
    for (int index = 0; index < achievementCount; ++index) {
        if (canCollect(index)) {
            return true;
        }
    }
    return false;
}

bool achievement::collect(int index) {
    if (!canCollect(index)) {
        return false;
    }
    // The gold is paid before the level rises, because getCollect depends on the level: from level
    // 0 this pays 2, while the other order would pay 3.
    Brain::world().setGold(Brain::world().gold() + getCollect(index));
    levelUp(index);
    ModelHooks::current().happened(GameEvent::RewardPaid);
    return true;
}

bool achievement::collectDouble(int index) {
    if (!canCollect(index)) {
        return false;
    }
    // Kept before levelUp, so that the advert's payment matches this one and not the higher reward
    // of the next level.
    lastGoldRewardValueForAd = getCollect(index);
    Brain::world().setGold(Brain::world().gold() + lastGoldRewardValueForAd);
    levelUp(index);
    return true;
}

// Pays the remembered amount a second time, then drops the pending request. It makes no check of
// its own, so it relies on being called after a successful collectDouble.
void achievement::collectDoubleAdFinished() {
    Brain::world().setGold(Brain::world().gold() + lastGoldRewardValueForAd);
    Brain::rewardedAdverts().forgetAchievementGold();
}

// Gives the gold the next gathering pays, without decimals, or "Max" once the last level is
// gathered.
std::string achievement::getName(int index) const {
    if (getLevel(index) > completeLevel - 1) {
        return "Max";
    }
    return std::to_string(static_cast<long long>(getCollect(index)));
}

AchievementInfo achievement::getInfo(int index) const {
    const type kind = getType(index);
    const double current = getCurrentValue(index);
    const std::string goal = Brain::convertValueToDisplayIntOld(getGoalValue(index));
    std::string progress;
    if (kind == type::lifetimeMoney) {
        // From prestige level 17 on, the player's own lifetime amount is masked and the goal stays
        // visible.
        const bool hidden = Brain::prestige().prestigeLevel() >= 17;
        const std::string moneyGoal = lifetimeMoneyGoalText(getGoalValue(index));
        progress = hidden ? "???" + moneyGoal : NumberNotation::money(current) + "/" + moneyGoal;
    } else if (kind == type::secondsTapped) {
        // Seconds go through a different formatter from the other counters, for both the value and
        // the goal.
        progress = Brain::convertValueToDisplayInt(current) + "/" + Brain::convertValueToDisplayInt(getGoalValue(index));
    } else {
        progress = Brain::convertValueToDisplayIntOld(current) + "/" + goal;
    }
    return {titleOf(kind), progress + unitOf(kind)};
}

} // namespace Components
