#pragma once

#include "persistence/SaveData.h"

#include <cstdint>
#include <string>

namespace Components {

// The four grinder upgrades shared by both grinders: speed, tooth size, tooth count, size.
class grinder {
public:
    enum class type { speed = 0, teethSize = 1, teethCount = 2, size = 3 };

    struct MaxLevels {
        static constexpr std::int32_t maxSpeed = 31;
        static constexpr std::int32_t maxSize = 21;
        static constexpr std::int32_t maxTeethCount = 20;
        static constexpr std::int32_t maxTeethSize = 13;
    };

    static constexpr float initialSpeedCost = 250.0f;
    static constexpr float initialTeethSizeCost = 210.0f;
    static constexpr float initialTeethCountSizeCost = 250.0f;
    static constexpr float initialSizeCost = 300.0f;

    std::int32_t speedLevel() const { return SaveData::gameState().speedLevel_Grinder; }
    void setSpeedLevel(std::int32_t value) { SaveData::gameState().speedLevel_Grinder = value; }
    std::int32_t teethSizeLevel() const { return SaveData::gameState().teethSizeLevel_Grinder; }
    void setTeethSizeLevel(std::int32_t value) { SaveData::gameState().teethSizeLevel_Grinder = value; }
    std::int32_t teethCountLevel() const { return SaveData::gameState().teethCountLevel_Grinder; }
    void setTeethCountLevel(std::int32_t value) { SaveData::gameState().teethCountLevel_Grinder = value; }
    std::int32_t sizeLevel() const { return SaveData::gameState().sizeLevel_Grinder; }
    void setSizeLevel(std::int32_t value) { SaveData::gameState().sizeLevel_Grinder = value; }

    float getSpeedMultiple() const;
    float getTeethSizeMultiple() const;
    std::int32_t getTeethCount() const { return teethCountLevel() + 1; }
    std::int32_t getMaxTeethCount() const { return MaxLevels::maxTeethCount; }
    float getSizeMultiple() const;

    double getCostValue(type option) const;
    std::string getCostDisplay(type option) const;
    std::string getUpgradeTitle(type option) const;
    std::string getInfo(type option) const;
    std::int32_t getLevel(type option) const { return levelIn(SaveData::gameState(), option); }
    std::int32_t getMaxLevel(type option) const;
    bool isMaxLevel(type option) const { return getLevel(option) >= getMaxLevel(option); }
    bool canBuy(type option) const;
    bool buy(type option);

private:
    static std::int32_t& levelIn(GameState& state, type option);
};

} // namespace Components
