/*
 * Checks the lifetime counters, which are fed with running totals and must add just the change
 * since the previous call. followRun takes the ball counts of the current run, and followRecord
 * compares gold, income and prestige level with what it saw before. Restored counters are the base
 * to which both add.
 */
#include "model/PlayStatistics.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayStatistics, TheRunsCountsAddOnlyWhatTheyGained) {
    PlayStatistics statistics;
    statistics.restore({.ballsProduced = 100, .ballsGround = 200, .ballsPaidOut = 300});
    // The run starts from zero, so the first call adds all of 5, 7 and 11. The repeat adds
    // nothing, and the third adds 3, 2 and 9, which makes 108, 209 and 320.
    statistics.followRun(5, 7, 11);
    statistics.followRun(5, 7, 11);
    statistics.followRun(8, 9, 20);
    EXPECT_EQ(statistics.counters.ballsProduced, 108);
    EXPECT_EQ(statistics.counters.ballsGround, 209);
    EXPECT_EQ(statistics.counters.ballsPaidOut, 320);
}

TEST(PlayStatistics, GoldIncomeAndPrestigesFollowTheRecord) {
    PlayStatistics statistics;
    statistics.restore({.goldEarned = 50});
    GameState record(0);
    record.gold = 500;
    record.minutesInApp = 10;
    // The first record just sets the starting point for later comparisons.
    statistics.followRecord(record);
    EXPECT_EQ(statistics.counters.goldEarned, 50) << "the gold a load brings was counted before";

    record.gold = 530;
    record.incomePerSecond = 90;
    statistics.followRecord(record);
    // Gold fell from 530 to 480, which counts as 50 spent and leaves the 80 earned alone. The
    // lower income does not replace the best one.
    record.gold = 480;
    record.incomePerSecond = 40;
    statistics.followRecord(record);
    EXPECT_EQ(statistics.counters.goldEarned, 80);
    EXPECT_EQ(statistics.counters.goldSpent, 50);
    EXPECT_EQ(statistics.counters.bestIncomePerSecond, 90);

    record.prestigeLevel = 1;
    record.minutesInApp = 70;
    statistics.followRecord(record);
    EXPECT_EQ(statistics.counters.fastestPrestigeMinutes, 70) << "the first from the start of play";
    record.prestigeLevel = 2;
    // minutesInApp is a total, so this prestige took 170 - 70 = 100 minutes, and the one at 200
    // took 30.
    record.minutesInApp = 170;
    statistics.followRecord(record);
    EXPECT_EQ(statistics.counters.fastestPrestigeMinutes, 70) << "a slower one is not the fastest";
    record.prestigeLevel = 3;
    record.minutesInApp = 200;
    statistics.followRecord(record);
    EXPECT_EQ(statistics.counters.fastestPrestigeMinutes, 30);
    EXPECT_EQ(statistics.counters.minutesAtLastPrestige, 200);
}

} // namespace
