/*
 * Builds lifetime counters from successive looks at running totals and at the record, adding only
 * the difference since the previous look.
 */
#include "model/PlayStatistics.h"

#include <algorithm>

void PlayStatistics::followRun(std::int64_t spawned, std::int64_t ground, std::int64_t exited) {
    // A total lower than last time adds nothing but becomes the new base: after 10, a 4 adds 0 and
    // a following 9 adds 5.
    counters.ballsProduced += static_cast<double>(std::max<std::int64_t>(spawned - run.spawned, 0));
    counters.ballsGround += static_cast<double>(std::max<std::int64_t>(ground - run.ground, 0));
    counters.ballsPaidOut += static_cast<double>(std::max<std::int64_t>(exited - run.exited, 0));
    run = {spawned, ground, exited};
}

void PlayStatistics::followRecord(const GameState& record) {
    if (lastGold) {
        const double change = record.gold - *lastGold;
        (change > 0 ? counters.goldEarned : counters.goldSpent) += change > 0 ? change : -change;
    }
    lastGold = record.gold;
    // Only a rise in level counts as a prestige; a drop just resets the base.
    if (lastPrestigeLevel && record.prestigeLevel > *lastPrestigeLevel) {
        const double minutes = std::max(record.minutesInApp - counters.minutesAtLastPrestige, 0.0);
        if (counters.fastestPrestigeMinutes == 0 || minutes < counters.fastestPrestigeMinutes) {
            counters.fastestPrestigeMinutes = minutes;
        }
        counters.minutesAtLastPrestige = record.minutesInApp;
    }
    lastPrestigeLevel = record.prestigeLevel;
    counters.bestIncomePerSecond = std::max(counters.bestIncomePerSecond, record.incomePerSecond);
}

void PlayStatistics::restore(const Counters& kept) {
    counters = kept;
    // Without this, the gap between the old and the loaded record would count as gold earned or
    // spent.
    lastGold.reset();
    lastPrestigeLevel.reset();
}
