#pragma once

#include "model/GameState.h"

#include <string>

// Records whose every member holds an unusual value, and a bit-exact comparison of records.
struct GameStateSamples {
    // Variants rotate int32 extremes, signed zeros, subnormals, infinities and NaNs (with payloads)
    // through the fields; in variant 0 no two int32 members share a value.
    static GameState unusual(int variant);
    // Records a game could reach, every field away from its default and varied with variant
    // (0 to 7); the time stamps lie before 1'700'000'000. The spare fields hold unusual values,
    // which nothing reads.
    static GameState playable(int variant);
    // The name of the first member whose bits differ, or empty when the records are the same.
    static std::string firstDifference(const GameState& expected, const GameState& actual);
};
