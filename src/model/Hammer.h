#pragma once

#include "persistence/SaveData.h"

#include <cstdint>
#include <string>

namespace Components {

// The two hammer upgrades shared by both hammers: stroke speed and height.
class hammer {
public:
    enum class type { speed = 0, height = 1 };

    static constexpr std::int32_t maxSpeedLevel = 29;
    static constexpr std::int32_t maxHeightLevel = 35;

    float initialSpeedCost = 20000.0f;
    float initialHeightCost = 15000.0f;

    std::int32_t& speedLevel() const { return SaveData::gameState().speedLevel_Hammer; }
    std::int32_t& heightLevel() const { return SaveData::gameState().heightLevel_Hammer; }

    float getSpeedMultiple() const;
    float getHeightMultiple() const;

    double getCostValue(type option) const;
    std::string getCostDisplay(type option) const;
    std::string getUpgradeTitle(type option) const;
    std::string getInfo(type option) const;
    std::int32_t getLevel(type option) const { return levelOf(option); }
    bool isMaxLevel(type option) const;
    bool canBuy(type option) const;
    bool buy(type option);

private:
    std::int32_t& levelOf(type option) const;
};

} // namespace Components
