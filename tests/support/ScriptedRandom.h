#pragma once

#include "platform/RandomSource.h"

#include <deque>

// Hands out the draws a test scripts; falls back to the low end once they run out.
class ScriptedRandom : public RandomSource {
public:
    double uniform01() override { return next(0.0); }
    int range(int low, int high) override {
        const double draw = next(low);
        return draw < low ? low : draw > high ? high : static_cast<int>(draw);
    }
    std::deque<double> draws;

private:
    double next(double fallback) {
        if (draws.empty()) {
            return fallback;
        }
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }
};
