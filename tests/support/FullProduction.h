#pragma once

#include "model/GameState.h"

#include <cstddef>

// The levels of a factory at full production: every generator unlocked, gravity and production
// at their top. highest: every machine level at its top too; otherwise the machines at their
// lowest, so that the shaft stands full of large balls.
inline void setFullProduction(GameState& s, bool highest) {
    constexpr std::size_t generators = 12;
    for (std::size_t i = 0; i < generators; ++i) {
        s.ballLevel[i] = 1;
    }
    s.gravityLevel = 20;
    s.periodLevel = 20;
    if (highest) {
        s.speedLevel_Hammer = 29;
        s.heightLevel_Hammer = 35;
        s.speedLevel_Grinder = 31;
        s.sizeLevel_Grinder = 21;
        s.teethCountLevel_Grinder = 20;
        s.teethSizeLevel_Grinder = 13;
    }
}
