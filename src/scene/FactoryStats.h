#pragma once

#include <cstdint>

// What happened to the balls and the machines during a run, for the run summary.
struct FactoryStats {
    // A controller's stops: how many and for how long in all.
    struct Stops {
        std::int64_t count = 0;
        double seconds = 0.0;
        double stoppedSince = 0.0;
        bool stopped = false;

        void stop(double now);
        void restart(double now);
        // The stopped seconds up to now, the current stop included.
        double secondsUpTo(double now) const { return seconds + (stopped ? now - stoppedSince : 0.0); }
    };

    std::int64_t spawned = 0;
    std::int64_t crushedAtHammers = 0;
    // Large balls broken automatically after they got past the hammers.
    std::int64_t brokenPastHammers = 0;
    std::int64_t groundByTeeth = 0;
    std::int64_t brokenByTaps = 0;
    std::int64_t exited = 0;
    std::int64_t retiredStuck = 0;
    std::int64_t lostOutOfSides = 0;
    std::int64_t luckyBallsSpawned = 0;
    std::int64_t luckyBallsTapped = 0;
    std::int64_t largestBallCount = 0;
    Stops production;
    Stops hammers;
};
