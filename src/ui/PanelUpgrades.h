#pragma once

#include "ui/Panel.h"
#include "ui/TabGrid.h"

#include <array>

// The Upgrades tab: production, hammer speed and height, grinder speed, teeth count, teeth
// size and size, and gravity, each bought through the scene's upgrade action when the bank
// can pay, as many levels a press as the buy-amount toggle says. Every cell is redrawn at a
// forced refresh and every second.
class PanelUpgrades : public TabGrid {
public:
    static constexpr int numButtons = 8;
    // The cells of the hammer speed and of the grinder speed upgrades.
    static constexpr int hammerSpeedCell = 1;
    static constexpr int grinderSpeedCell = 3;
    static constexpr float refreshSeconds = 1.0f;
    static const std::array<Panel::PanelSprite, numButtons> images;

    using TabGrid::TabGrid;

    // Redraw every cell at the tab's next frame; a class-level flag of the session.
    static bool& forceRefresh();
    // The cell's title; "Unknown Button" for an index without a cell.
    static std::string getTitle(int index);
    // Whether the bank pays for the cell's upgrade now, and its price.
    static bool canBuyCell(int index);
    static double cellCost(int index);
    // Whether the cell's upgrade has reached its top level; true for an index without a cell.
    static bool isCellAtMaxLevel(int index);

    void upgradeButtonPressed(int index);
    void Refresh(int index);

protected:
    void start() override;
    void update() override;

private:
    void SetText(int index);
    void SetPrice(int index);
    void SetImage(int index);

};
