#pragma once

#include <nlohmann/json.hpp>

#include <cmath>

// The amount under key in a JSON object written by the game, or 0 when it is missing, not a number,
// not finite or below zero (a hand-edited or damaged file plays as if the amount were never kept).
inline double positiveAmountIn(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return 0.0;
    }
    const double amount = found->get<double>();
    return std::isfinite(amount) && amount > 0 ? amount : 0.0;
}
