/*
 * Describes the two hammer upgrades by one option type, so a caller can handle speed and height
 * with the same calls. Levels are read from and written to the live game record. Limits and
 * starting prices are fixed here, and prices follow from the level alone.
 */
#pragma once

#include "model/GameState.h"
#include "model/LevelledPurchase.h"

#include <cstdint>
#include <string>

namespace Components {

// The two hammer upgrades shared by both hammers: stroke speed and height.
class hammer {
public:
    enum class type { speed = 0, height = 1 };

    static constexpr std::int32_t maxSpeedLevel = 29;
    static constexpr std::int32_t maxHeightLevel = 35;

    static constexpr float initialSpeedCost = 20000.0f;
    static constexpr float initialHeightCost = 15000.0f;

    std::int32_t speedLevel() const { return GameState::live().speedLevel_Hammer; }
    void setSpeedLevel(std::int32_t value) { GameState::live().speedLevel_Hammer = value; }
    std::int32_t heightLevel() const { return GameState::live().heightLevel_Hammer; }
    void setHeightLevel(std::int32_t value) { GameState::live().heightLevel_Hammer = value; }

    float getSpeedMultiple() const;
    float getHeightMultiple() const;

    // Gives a price even at the top level, so isMaxLevel has to be asked separately, as canBuy
    // does.
    double getCostValue(type option) const { return getCostValueAtLevel(option, getLevel(option)); }
    // The price of going from level to level + 1.
    static double getCostValueAtLevel(type option, std::int32_t level);
    static std::int32_t getMaxLevel(type option) { return option == type::speed ? maxSpeedLevel : maxHeightLevel; }
    std::string getCostDisplay(type option) const;
    std::string getUpgradeTitle(type option) const;
    std::string getInfo(type option) const;
    // Copies the number out of the reference, so callers cannot change the record through it.
    std::int32_t getLevel(type option) const { return levelIn(GameState::live(), option); }
    bool isMaxLevel(type option) const;
    bool canBuy(type option) const;
    bool buy(type option);
    // The option as bought level by level.
    LevelledPurchase purchase(type option) const;

private:
    // Returns the record's own field, because buy passes it on to be changed.
    static std::int32_t& levelIn(GameState& state, type option);
};

} // namespace Components
