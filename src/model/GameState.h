#pragma once

#include <array>
#include <cstdint>

// The record of everything a player keeps between runs. The declaration order is the
// order of the save file and must not change; new data goes into the spare fields.
struct GameState {
    static constexpr int ballSlotCount = 13;

    // The defaults, stamped with the current time.
    GameState();
    // The defaults with the given time stamp; reads no clock.
    explicit GameState(std::int32_t lastTimeStamp);
    // The live record of the current run, which every model component reads and writes.
    static GameState& live();

    bool operator==(const GameState&) const = default;

    // How many of the generators are unlocked (a level above zero; the last slot is the prestige's).
    int generatorsUnlocked() const;

    std::int32_t savegameVersion = 0;
    std::int32_t quadIncomeEndTimeStamp = 0;
    std::int32_t octaIncomeEndTimeStamp = 0;
    std::int32_t timeSinceLastAdDrop = 0;
    std::int32_t timeSinceLastAdDouble = 0;
    std::int32_t doubleIncomeEndTimeStamp = 0;
    float globalMultiplier = 1.0f;
    std::int32_t prestigeLevel = 0;
    std::int32_t ballsProducedLevel = 0;
    std::int32_t ballsCrushedLevel = 0;
    std::int32_t ballsTappedLevel = 0;
    std::int32_t timeSpeedUpLevel = 0;
    std::int32_t gatherLevel = 0;
    std::int32_t prestigeUnlockedLevel = 0;
    std::int32_t minutesInAppLevel = 0;
    std::int32_t lifetimeMoneyLevel = 0;
    double ballsProduced = 0;
    double ballsCrushed = 0;
    double ballsTapped = 0;
    double secondsSpeedUp = 0;
    double gathers = 0;
    double minutesInApp = 0;
    std::int32_t minutesRetentionLV = 0;
    double bank = 200.0;
    double lifetimeBank = 200.0;
    double cash = 0;
    double gold = 0;
    std::int32_t gravityLevel = 1;
    std::int32_t periodLevel = 1;
    bool noAdsPurchased = false;
    float elapsedTime = 0;
    double incomePerSecond = 0;
    std::int32_t lastTimeStamp = 0;
    std::int32_t easterEggIndex = 0;
    std::array<std::int32_t, ballSlotCount> ballLevel{};
    std::int32_t speedLevel_Hammer = 1;
    std::int32_t heightLevel_Hammer = 1;
    std::int32_t speedLevel_Grinder = 1;
    std::int32_t teethSizeLevel_Grinder = 1;
    std::int32_t teethCountLevel_Grinder = 1;
    std::int32_t sizeLevel_Grinder = 1;
    std::int32_t spareInt1 = 0;
    std::int32_t spareInt2 = 0;
    std::int32_t spareInt3 = 0;
    std::int32_t spareInt4 = 0;
    std::int32_t spareInt5 = 0;
    std::int32_t spareInt6 = 0;
    std::int32_t spareInt7 = 0;
    std::int32_t spareInt8 = 0;
    std::int32_t spareInt9 = 0;
    std::int32_t spareInt10 = 0;
    double spareDouble1 = 0;
    double spareDouble2 = 0;
    double spareDouble3 = 0;
    double spareDouble4 = 0;
    double spareDouble5 = 0;
    double spareDouble6 = 0;
    double spareDouble7 = 0;
    double spareDouble8 = 0;
    double spareDouble9 = 0;
    double spareDouble10 = 0;
};
