#pragma once

#include "model/GameState.h"

#include <string>

// Records whose every member holds an unusual value, and a bit-exact comparison of records.
struct GameStateSamples {
    // Variants rotate int32 extremes, signed zeros, subnormals, infinities and NaNs (with payloads)
    // through the fields; in variant 0 no two int32 members share a value.
    static GameState unusual(int variant);
    // The name of the first member whose bits differ, or empty when the records are the same.
    static std::string firstDifference(const GameState& expected, const GameState& actual);
};
