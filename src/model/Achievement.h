/*
 * Gives access to achievement progress held in the live GameState: levels are whole numbers,
 * running totals are doubles, and each getter and setter goes straight to that record. The only
 * value the object keeps itself is lastGoldRewardValueForAd, which links collectDouble to the
 * later collectDoubleAdFinished. Amounts are added by type, while collecting, levels, goals and
 * row texts work on one achievement at a time by index.
 */
#pragma once

#include "model/AchievementInfo.h"
#include "model/GameState.h"

#include <cstdint>
#include <string>

namespace Components {

// Seven achievements that count play against growing goals and pay gold when collected,
// plus the play-time analytics milestones.
class achievement {
public:
    // The explicit values run from 0 to 6 without a gap, in step with achievementCount. There is
    // no entry for ballsProduced, although the record has a level and a total of that name.
    enum class type {
        ballsCrushed = 0,
        ballsTapped = 1,
        secondsTapped = 2,
        gather = 3,
        prestige = 4,
        minutesInApp = 5,
        lifetimeMoney = 6
    };

    // Must equal the number of entries in type, so adding an achievement means changing both.
    static constexpr int achievementCount = 7;
    // Level 7 means complete.
    static constexpr std::int32_t completeLevel = 7;
    // The play-time analytics milestones; minutesRetentionLV counts those reported.
    static constexpr std::int32_t playTimeMilestoneCount = 6;

    // No copy is held: a value set through these accessors is at once visible to other readers of
    // the live record. The setters store what they are given without a range check, so a level
    // above completeLevel would be kept as it is.
    std::int32_t ballsProducedLevel() const { return GameState::live().ballsProducedLevel; }
    void setBallsProducedLevel(std::int32_t value) { GameState::live().ballsProducedLevel = value; }
    std::int32_t ballsCrushedLevel() const { return GameState::live().ballsCrushedLevel; }
    void setBallsCrushedLevel(std::int32_t value) { GameState::live().ballsCrushedLevel = value; }
    std::int32_t ballsTappedLevel() const { return GameState::live().ballsTappedLevel; }
    void setBallsTappedLevel(std::int32_t value) { GameState::live().ballsTappedLevel = value; }
    std::int32_t timeSpeedUpLevel() const { return GameState::live().timeSpeedUpLevel; }
    void setTimeSpeedUpLevel(std::int32_t value) { GameState::live().timeSpeedUpLevel = value; }
    std::int32_t gatherLevel() const { return GameState::live().gatherLevel; }
    void setGatherLevel(std::int32_t value) { GameState::live().gatherLevel = value; }
    std::int32_t prestigeUnlockedLevel() const { return GameState::live().prestigeUnlockedLevel; }
    void setPrestigeUnlockedLevel(std::int32_t value) { GameState::live().prestigeUnlockedLevel = value; }
    std::int32_t minutesInAppLevel() const { return GameState::live().minutesInAppLevel; }
    void setMinutesInAppLevel(std::int32_t value) { GameState::live().minutesInAppLevel = value; }
    std::int32_t lifetimeMoneyLevel() const { return GameState::live().lifetimeMoneyLevel; }
    void setLifetimeMoneyLevel(std::int32_t value) { GameState::live().lifetimeMoneyLevel = value; }
    // Separate from minutesInAppLevel: that one is an achievement level, this one counts
    // milestones and has its own limit, playTimeMilestoneCount.
    std::int32_t minutesRetentionLV() const { return GameState::live().minutesRetentionLV; }
    void setMinutesRetentionLV(std::int32_t value) { GameState::live().minutesRetentionLV = value; }
    // As doubles the totals can pass the 32-bit range, but above 2^53 adding 1 no longer changes
    // them. Prestige and lifetime money have a level above but no total here.
    double ballsProduced() const { return GameState::live().ballsProduced; }
    void setBallsProduced(double value) { GameState::live().ballsProduced = value; }
    double ballsCrushed() const { return GameState::live().ballsCrushed; }
    void setBallsCrushed(double value) { GameState::live().ballsCrushed = value; }
    double ballsTapped() const { return GameState::live().ballsTapped; }
    void setBallsTapped(double value) { GameState::live().ballsTapped = value; }
    double secondsSpeedUp() const { return GameState::live().secondsSpeedUp; }
    void setSecondsSpeedUp(double value) { GameState::live().secondsSpeedUp = value; }
    double gathers() const { return GameState::live().gathers; }
    void setGathers(double value) { GameState::live().gathers = value; }
    double minutesInApp() const { return GameState::live().minutesInApp; }
    void setMinutesInApp(double value) { GameState::live().minutesInApp = value; }

    // Gold of the last doubled collection, paid again when its advert completes.
    double lastGoldRewardValueForAd = 0;

    void increment(type kind, double value);
    // const covers this object's own field only. The record is reached through GameState::live(),
    // so the compiler would not stop a const method from changing it.
    bool canCollect(int index) const;
    bool isAvailable() const;
    bool collect(int index);
    bool collectDouble(int index);
    // Takes no index or amount, so lastGoldRewardValueForAd must stay untouched between the
    // doubled collection and this call.
    void collectDoubleAdFinished();
    AchievementInfo getInfo(int index) const;
    // "Max" when complete, else the gold reward.
    std::string getName(int index) const;
    int getAchievementCount() const { return achievementCount; }
    // Achievements gathered so far: every gathering raises one achievement's level by one.
    int gathered() const;

private:
    // Static, as the type follows from the index alone.
    static type getType(int index);
    std::int32_t getLevel(int index) const;
    // The record's level field of achievement index.
    static std::int32_t& levelIn(GameState& state, int index);
    // The current value and the goal are both doubles, so they compare without conversion.
    double getCurrentValue(int index) const;
    double getGoalValue(int index) const;
    double getCollect(int index) const;
    void levelUp(int index);
    void reportPlayTimeMilestone();
};

} // namespace Components
