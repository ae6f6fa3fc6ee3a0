#pragma once

#include "model/GameState.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

// When a run first reached the steps of its economy, in game seconds: each generator's unlock,
// a lifetime bank of 1e6, 1e9 and 1e12, and the first prestige. A step not reached has none.
class RunMilestones {
public:
    struct BankStep {
        const char* name;
        double amount;
    };
    static constexpr std::array<BankStep, 3> lifetimeBankSteps{{{"1e6", 1e6}, {"1e9", 1e9}, {"1e12", 1e12}}};

    // Notes what the model shows at that game time.
    void watch(double now);
    nlohmann::json describe() const;

private:
    std::array<std::optional<double>, GameState::ballSlotCount - 1> generatorUnlocked{};
    std::array<std::optional<double>, lifetimeBankSteps.size()> lifetimeBankReached{};
    std::optional<double> firstPrestige;
};
