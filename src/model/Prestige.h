#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <string>

namespace Components {

// Prestige: a reset of the factory for a huge bank that moves every price up by 1e12 and
// every income by a little less.
class prestige {
public:
    static constexpr std::int32_t maxPrestigeLevel = 4554;
    static constexpr int multipleLevelCap = 16;
    static constexpr double levelBase = 1e12;
    // The single-precision 1e22, widened.
    static constexpr double priceBase = 9.999999778196308e21;

    std::int32_t prestigeLevel() const { return GameState::live().prestigeLevel; }
    void setPrestigeLevel(std::int32_t value) { GameState::live().prestigeLevel = value; }
    // Selects the collect multiple; set by Brain::start for every run.
    bool newMetaUser = false;

    double adjustedCostMultiple() const;
    double adjustedCollectMultiple() const;
    double getPrestigeCost() const;
    std::string getPrestigeCostDisplay() const;
    bool canPrestige() const;
    bool commitPrestige();
    // The note on the balls tab's prestige entry.
    std::string getPrestigeInfo() const;
};

} // namespace Components
