#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <optional>

// Lifetime figures of play that the save record does not hold, for the Statistics overlay:
// balls made, ground and paid out, the best income a second, the fastest prestige, the gold
// earned and spent and the adverts watched. They follow the record and the factory's run
// counts; they change nothing in the game.
class PlayStatistics {
public:
    struct Counters {
        double ballsProduced = 0;
        double ballsGround = 0;
        double ballsPaidOut = 0;
        double bestIncomePerSecond = 0;
        // Minutes of play from the start, or from the last prestige, to the next; 0 while none was made.
        double fastestPrestigeMinutes = 0;
        // The play time at the last prestige, in minutes.
        double minutesAtLastPrestige = 0;
        double goldEarned = 0;
        double goldSpent = 0;
        double advertsWatched = 0;

        bool operator==(const Counters&) const = default;
    };

    // The factory's counts of this run so far: what they gained since the last call is added.
    void followRun(std::int64_t spawned, std::int64_t ground, std::int64_t exited);
    // The record as it is now: gold gained or spent since the last look, the best income, a
    // prestige made. The first look after a load only takes the record's gold and prestige level.
    void followRecord(const GameState& record);
    // A rewarded advert was watched to its reward.
    void advertWatched() { counters.advertsWatched += 1; }
    // Takes counters read from their file; the next look at the record starts from it afresh.
    void restore(const Counters& kept);

    Counters counters;

private:
    struct RunCounts {
        std::int64_t spawned = 0;
        std::int64_t ground = 0;
        std::int64_t exited = 0;
    };
    RunCounts run;
    std::optional<double> lastGold;
    std::optional<std::int32_t> lastPrestigeLevel;
};
