#pragma once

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

    std::int32_t& ballsProducedLevel() const { return SaveData::gameState().ballsProducedLevel; }
    std::int32_t& ballsCrushedLevel() const { return SaveData::gameState().ballsCrushedLevel; }
    std::int32_t& ballsTappedLevel() const { return SaveData::gameState().ballsTappedLevel; }
    std::int32_t& timeSpeedUpLevel() const { return SaveData::gameState().timeSpeedUpLevel; }
    std::int32_t& gatherLevel() const { return SaveData::gameState().gatherLevel; }
    std::int32_t& prestigeUnlockedLevel() const { return SaveData::gameState().prestigeUnlockedLevel; }
    std::int32_t& minutesInAppLevel() const { return SaveData::gameState().minutesInAppLevel; }
    std::int32_t& lifetimeMoneyLevel() const { return SaveData::gameState().lifetimeMoneyLevel; }
    std::int32_t& minutesRetentionLV() const { return SaveData::gameState().minutesRetentionLV; }
    double& ballsProduced() const { return SaveData::gameState().ballsProduced; }
    double& ballsCrushed() const { return SaveData::gameState().ballsCrushed; }
    double& ballsTapped() const { return SaveData::gameState().ballsTapped; }
    double& secondsSpeedUp() const { return SaveData::gameState().secondsSpeedUp; }
    double& gathers() const { return SaveData::gameState().gathers; }
    double& minutesInApp() const { return SaveData::gameState().minutesInApp; }

    // Gold of the last doubled collection, paid again when its advert completes.
    double lastGoldRewardValueForAd = 0;

    void increment(type kind, double value);
    bool canCollect(int index) const;
    bool isAvailable() const;
    bool collect(int index);
    bool collectDouble(int index);
    void collectDoubleAdFinished();
    // Title and progress joined by "^".
    std::string getInfo(int index) const;
    // "Max" when complete, else the gold reward.
    std::string getName(int index) const;
    int getAchievementCount() const { return achievementCount; }

private:
    static type getType(int index);
    std::int32_t& getLevel(int index) const;
    double getCurrentValue(int index) const;
    double getGoalValue(int index) const;
    double getCollect(int index) const;
    void levelUp(int index);
    void reportPlayTimeMilestone();
};

} // namespace Components
