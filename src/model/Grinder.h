/*
 * Declares the grinder upgrades as a stateless view of the live game state: every level is read
 * from and written to GameState, so separate grinder objects always agree. The level picks the
 * effect, through the multiples and the tooth count, and the price of the next step. A buyer asks
 * canBuy and then calls buy, or takes a LevelledPurchase that can price levels one by one.
 */
#pragma once

#include "model/GameState.h"
#include "model/LevelledPurchase.h"

#include <cstdint>
#include <string>

namespace Components {

// The four grinder upgrades shared by both grinders: speed, tooth size, tooth count, size.
class grinder {
public:
    enum class type { speed = 0, teethSize = 1, teethCount = 2, size = 3 };

    // The highest level of each upgrade, not the number of purchases: levels start at 1, so speed
    // can be bought 30 times.
    struct MaxLevels {
        static constexpr std::int32_t maxSpeed = 31;
        static constexpr std::int32_t maxSize = 21;
        static constexpr std::int32_t maxTeethCount = 20;
        static constexpr std::int32_t maxTeethSize = 13;
    };

    // The starting price of each upgrade, passed to UpgradePrice::at with that upgrade's growth
    // figures.
    static constexpr float initialSpeedCost = 250.0f;
    static constexpr float initialTeethSizeCost = 210.0f;
    static constexpr float initialTeethCountSizeCost = 250.0f;
    static constexpr float initialSizeCost = 300.0f;

    std::int32_t speedLevel() const { return GameState::live().speedLevel_Grinder; }
    // Stores the value as given, without holding it to MaxLevels; the other setters do the same.
    void setSpeedLevel(std::int32_t value) { GameState::live().speedLevel_Grinder = value; }
    std::int32_t teethSizeLevel() const { return GameState::live().teethSizeLevel_Grinder; }
    void setTeethSizeLevel(std::int32_t value) { GameState::live().teethSizeLevel_Grinder = value; }
    std::int32_t teethCountLevel() const { return GameState::live().teethCountLevel_Grinder; }
    void setTeethCountLevel(std::int32_t value) { GameState::live().teethCountLevel_Grinder = value; }
    std::int32_t sizeLevel() const { return GameState::live().sizeLevel_Grinder; }
    void setSizeLevel(std::int32_t value) { GameState::live().sizeLevel_Grinder = value; }

    float getSpeedMultiple() const;
    float getTeethSizeMultiple() const;
    // One more than the level, so a new game starts with two teeth.
    std::int32_t getTeethCount() const { return teethCountLevel() + 1; }
    std::int32_t getMaxTeethCount() const { return MaxLevels::maxTeethCount; }
    float getSizeMultiple() const;

    // The price of the next level from the current one, given even when the option is already at
    // its cap.
    double getCostValue(type option) const { return getCostValueAtLevel(option, getLevel(option)); }
    // The price of going from level to level + 1.
    static double getCostValueAtLevel(type option, std::int32_t level);
    std::string getCostDisplay(type option) const;
    std::string getUpgradeTitle(type option) const;
    std::string getInfo(type option) const;
    std::int32_t getLevel(type option) const { return levelIn(GameState::live(), option); }
    std::int32_t getMaxLevel(type option) const;
    // Uses >= so that a level stored above the cap also counts as full.
    bool isMaxLevel(type option) const { return getLevel(option) >= getMaxLevel(option); }
    bool canBuy(type option) const;
    bool buy(type option);
    // The option as bought level by level.
    LevelledPurchase purchase(type option) const;

private:
    static std::int32_t& levelIn(GameState& state, type option);
};

} // namespace Components
