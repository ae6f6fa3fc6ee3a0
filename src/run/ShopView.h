#pragma once

#include "model/GameState.h"
#include "ui/PanelUpgrades.h"

#include <array>
#include <cstdint>

// What a player sees of the shop at a glance: the bank and the income, each generator's
// price and what its balls pay now and at the next level, each machine upgrade's price, and
// how long production and the hammers have stood still so far.
struct ShopView {
    static constexpr int generatorCount = GameState::ballSlotCount - 1;

    struct Generator {
        std::int32_t level = 0;
        double cost = 0.0;
        // What each of its small balls pays now (nothing while locked) and at the next level.
        double collectNow = 0.0;
        double collectNext = 0.0;
        bool atMaxLevel = false;
    };
    struct Upgrade {
        double cost = 0.0;
        bool atMaxLevel = true;
    };
    // The Upgrades tab's cells in their order.
    enum class UpgradeCell { production, hammerSpeed, hammerHeight, grinderSpeed, teethCount, teethSize, grinderSize, gravity };

    double gameSeconds = 0.0;
    double bank = 0.0;
    double incomePerSecond = 0.0;
    // Production's period now and one level up, in seconds between balls.
    double periodNow = 0.0;
    double periodNext = 0.0;
    std::array<Generator, generatorCount> generators{};
    std::array<Upgrade, PanelUpgrades::numButtons> upgrades{};
    // Game seconds, since the start of the run, that production and the hammers stood still.
    double productionStoppedSeconds = 0.0;
    double hammersStoppedSeconds = 0.0;

    const Upgrade& upgrade(UpgradeCell cell) const { return upgrades[static_cast<std::size_t>(cell)]; }
    Upgrade& upgrade(UpgradeCell cell) { return upgrades[static_cast<std::size_t>(cell)]; }

    // The shop as the model and the factory show it now.
    static ShopView look();
};
