#pragma once

#include "model/BallType.h"
#include "model/GameState.h"
#include "model/LevelledPurchase.h"
#include "platform/Rgba.h"

#include <array>
#include <cstdint>
#include <string>

namespace Components {

// One ball generator: its level, the price of the next level, the income of each of its
// small balls, its colour and its name in each theme.
class source {
public:
    static constexpr int themeCount = 11;
    static constexpr int slotCount = GameState::ballSlotCount;
    static constexpr std::int32_t maxLevel = 9999;

    static constexpr Rgba ballColourLocked{66, 66, 66, 255};
    static const std::array<Rgba, slotCount> ballColourUnlocked;
    static const std::array<std::array<const char*, slotCount>, themeCount> ballNames;

    // Index 0 to 12 in every table and in the record's level array; set by Brain::start.
    std::int32_t tag = 1;

    // 0 while locked, otherwise the level; persisted.
    std::int32_t ballLevel() const;
    void setBallLevel(std::int32_t value);

    double getCostValue() const { return getCostValueAtLevel(ballLevel()); }
    // The price of going from level to level + 1.
    double getCostValueAtLevel(std::int32_t level) const;
    // a raised to level, times ten raised to b.
    static double getValue(std::int32_t level, double a, double b);
    double getCollectValue() const;
    // What each small ball would pay with the generator at that level.
    double getCollectValueAtLevel(std::int32_t level) const;
    std::string getCostDisplay() const;
    std::string getCollectDisplay() const;
    std::string getUpgradeTitle() const;
    std::int32_t getLevel() const { return ballLevel(); }
    // The level a new ball of this generator gets; -1 makes it the lucky ball.
    std::int32_t getLevel(BallType balltype);
    bool isMaxLevel() const { return ballLevel() > maxLevel - 1; }
    bool isUnlocked() const { return ballLevel() > 0; }
    bool canBuy() const;
    bool buy();
    // The generator as bought level by level.
    LevelledPurchase purchase() const;
    Rgba getBallColour(bool luckyBallActive) const;
    Rgba getBallColourForIcon() const;

private:
    bool hasPriceRow() const { return tag < slotCount - 1; }
};

} // namespace Components
