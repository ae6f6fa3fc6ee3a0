#include "platform/SeededRandom.h"

SeededRandom::SeededRandom(std::uint64_t seed) : engine(seed) {}

// Distributions of the standard library differ between implementations, so the
// mapping from raw engine output is done here to keep sequences portable.
double SeededRandom::uniform01() {
    constexpr double scale = 1.0 / 9007199254740991.0; // 2^53 - 1
    return static_cast<double>(engine() >> 11) * scale;
}

int SeededRandom::range(int low, int high) {
    if (high <= low) {
        return low;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(draw % span));
}
