#pragma once

#include "platform/RandomSource.h"

#include <cstdint>
#include <random>

// A reproducible random source: the same seed gives the same sequence on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    double uniform01() override;
    int range(int low, int high) override;

private:
    std::mt19937_64 engine;
};
