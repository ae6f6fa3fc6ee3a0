#pragma once

#include <array>

// The boosts for sale, by cell: time warps (cells 1 to 3) and permanent cash multiples (5 to 7)
// bought with gold, and the two paid for by watching a rewarded advert (two hours of cash, two
// hours of double income); what each costs and what taking one does.
class BoostShop {
public:
    static constexpr int count = 8;
    static constexpr int cashDropCell = 0;
    static constexpr int doubleIncomeCell = 4;
    static constexpr int firstMultipleCell = 5;
    // Double income can be topped up while less than this is left.
    static constexpr float doubleIncomeTopUpLimitSeconds = 64800.0f;
    // What a cell costs in gold; the advert cells cost none.
    static constexpr std::array<int, count> goldCosts{0, 50, 125, 200, 0, 450, 825, 1475};
    // The hours of income a time warp pays, from cell 0 (the cash drop) on.
    static constexpr std::array<double, 4> timeWarpHours{2, 24, 72, 168};
    // What a gold multiple multiplies the permanent multiplier by, from firstMultipleCell on.
    static constexpr std::array<float, 3> multiples{4.0f, 8.0f, 16.0f};

    static bool isAdvertCell(int index) { return index == cashDropCell || index == doubleIncomeCell; }
    // The gold a cell costs; 0 for the advert cells and for an index without a cell.
    static int goldCost(int index);
    // Whether the cell can be taken now (gold enough, off cool-down, room for double income).
    static bool canBuy(int index);
    // Charges the cell's gold and applies its boost at this income per second; an advert cell
    // asks for its reward instead. False, and no change, when the cell cannot be taken.
    static bool buy(int index, double incomePerSecond);
};
