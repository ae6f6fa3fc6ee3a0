#pragma once

#include "model/AchievementInfo.h"
#include "persistence/SaveData.h"

#include <cstdint>
#include <string>

namespace Components {

// Seven achievements that count play against growing goals and pay gold when collected,
// plus the play-time analytics milestones.
class achievement {
public:
    enum class type {
        ballsCrushed = 0,
        ballsTapped = 1,
        secondsTapped = 2,
        gather = 3,
        prestige = 4,
        minutesInApp = 5,
        lifetimeMoney = 6
    };

    static constexpr int achievementCount = 7;
    // Level 7 means complete.
    static constexpr std::int32_t completeLevel = 7;
    // The play-time analytics milestones; minutesRetentionLV counts those reported.
    static constexpr std::int32_t playTimeMilestoneCount = 6;

    std::int32_t ballsProducedLevel() const { return SaveData::gameState().ballsProducedLevel; }
    void setBallsProducedLevel(std::int32_t value) { SaveData::gameState().ballsProducedLevel = value; }
    std::int32_t ballsCrushedLevel() const { return SaveData::gameState().ballsCrushedLevel; }
    void setBallsCrushedLevel(std::int32_t value) { SaveData::gameState().ballsCrushedLevel = value; }
    std::int32_t ballsTappedLevel() const { return SaveData::gameState().ballsTappedLevel; }
    void setBallsTappedLevel(std::int32_t value) { SaveData::gameState().ballsTappedLevel = value; }
    std::int32_t timeSpeedUpLevel() const { return SaveData::gameState().timeSpeedUpLevel; }
    void setTimeSpeedUpLevel(std::int32_t value) { SaveData::gameState().timeSpeedUpLevel = value; }
    std::int32_t gatherLevel() const { return SaveData::gameState().gatherLevel; }
    void setGatherLevel(std::int32_t value) { SaveData::gameState().gatherLevel = value; }
    std::int32_t prestigeUnlockedLevel() const { return SaveData::gameState().prestigeUnlockedLevel; }
    void setPrestigeUnlockedLevel(std::int32_t value) { SaveData::gameState().prestigeUnlockedLevel = value; }
    std::int32_t minutesInAppLevel() const { return SaveData::gameState().minutesInAppLevel; }
    void setMinutesInAppLevel(std::int32_t value) { SaveData::gameState().minutesInAppLevel = value; }
    std::int32_t lifetimeMoneyLevel() const { return SaveData::gameState().lifetimeMoneyLevel; }
    void setLifetimeMoneyLevel(std::int32_t value) { SaveData::gameState().lifetimeMoneyLevel = value; }
    std::int32_t minutesRetentionLV() const { return SaveData::gameState().minutesRetentionLV; }
    void setMinutesRetentionLV(std::int32_t value) { SaveData::gameState().minutesRetentionLV = value; }
    double ballsProduced() const { return SaveData::gameState().ballsProduced; }
    void setBallsProduced(double value) { SaveData::gameState().ballsProduced = value; }
    double ballsCrushed() const { return SaveData::gameState().ballsCrushed; }
    void setBallsCrushed(double value) { SaveData::gameState().ballsCrushed = value; }
    double ballsTapped() const { return SaveData::gameState().ballsTapped; }
    void setBallsTapped(double value) { SaveData::gameState().ballsTapped = value; }
    double secondsSpeedUp() const { return SaveData::gameState().secondsSpeedUp; }
    void setSecondsSpeedUp(double value) { SaveData::gameState().secondsSpeedUp = value; }
    double gathers() const { return SaveData::gameState().gathers; }
    void setGathers(double value) { SaveData::gameState().gathers = value; }
    double minutesInApp() const { return SaveData::gameState().minutesInApp; }
    void setMinutesInApp(double value) { SaveData::gameState().minutesInApp = value; }

    // Gold of the last doubled collection, paid again when its advert completes.
    double lastGoldRewardValueForAd = 0;

    void increment(type kind, double value);
    bool canCollect(int index) const;
    bool isAvailable() const;
    bool collect(int index);
    bool collectDouble(int index);
    void collectDoubleAdFinished();
    AchievementInfo getInfo(int index) const;
    // "Max" when complete, else the gold reward.
    std::string getName(int index) const;
    int getAchievementCount() const { return achievementCount; }

private:
    static type getType(int index);
    std::int32_t getLevel(int index) const;
    // The record's level field of achievement index.
    static std::int32_t& levelIn(GameState& state, int index);
    double getCurrentValue(int index) const;
    double getGoalValue(int index) const;
    double getCollect(int index) const;
    void levelUp(int index);
    void reportPlayTimeMilestone();
};

} // namespace Components
