#pragma once

#include <cstdint>

// The price rule shared by the machine and world upgrades.
class UpgradePrice {
public:
    // base x growth ^ ((level - 1) x step), the exponent in single precision, times the
    // prestige cost multiple, held below the money ceiling.
    static double at(float base, double growth, float step, std::int32_t level);
    // Whether the bank holds at least price.
    static bool affordable(double price);
    // Takes price from the bank and raises level by one, when not at maxLevel and affordable.
    static bool pay(double price, std::int32_t& level, std::int32_t maxLevel);
};
