#pragma once

// Uniform random numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [0, 1].
    virtual double uniform01() = 0;
    // A whole number in [low, high], both ends included.
    virtual int range(int low, int high) = 0;
};
