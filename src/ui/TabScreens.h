#pragma once

#include "ui/ScreenTable.h"

#include <array>
#include <cstddef>
#include <string_view>

// The tabs of the panel, in tab-bar order.
enum class PanelType { Balls = 0, Upgrades = 1, Boosts = 2, Settings = 3 };

// Where a tab's strip of cells and its button stand among the panel's children, and how
// --screen names it.
struct TabScreen {
    PanelType tab;
    std::string_view strip;
    std::string_view button;
    std::string_view screenName;
};

inline constexpr int tabCount = static_cast<int>(PanelType::Settings) + 1;

// One row per tab, in PanelType order.
inline constexpr std::array<TabScreen, tabCount> tabScreens{{
    {PanelType::Balls, "Scroll View Balls", "ButtonBalls", "balls"},
    {PanelType::Upgrades, "Scroll View Upgrades", "ButtonUpgrades", "upgrades"},
    {PanelType::Boosts, "Scroll View Boosts", "ButtonBoosts", "boosts"},
    {PanelType::Settings, "Scroll View Settings", "ButtonSettings", "settings"},
}};

static_assert(rowsInKeyOrder(tabScreens, &TabScreen::tab),
              "tabScreens holds one row per PanelType, in PanelType order");
