#pragma once

#include <cstdint>
#include <functional>

// Something bought level by level with bank money: its current level, its top level and the
// price of going from any level to the next, as its model prices a single purchase.
struct LevelledPurchase {
    std::int32_t level = 0;
    std::int32_t maxLevel = 0;
    std::function<double(std::int32_t level)> priceAtLevel;
};
