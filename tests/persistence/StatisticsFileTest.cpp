/*
 * Checks how the play statistics reach their own file beside the save and come back at load. The
 * live counters are set through Brain, SaveData carries them to disk, and a separate
 * StatisticsFile reads the file so that a test sees what was really stored. A manual clock decides
 * when the figures are due. Writing finishes after the call that asks for it, so waitUntilWritten
 * has to come before the file is read.
 */
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TemporaryDirectory.h"

#include "model/Brain.h"
#include "model/GameState.h"
#include "persistence/SaveData.h"
#include "persistence/StatisticsFile.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The figures are nonzero and differ from one another, so one that is lost or swapped with another
// fails the comparison.
PlayStatistics::Counters sample() {
    return {.ballsProduced = 1200,
            .ballsGround = 3400,
            .ballsPaidOut = 9100,
            .bestIncomePerSecond = 2.5e15,
            .fastestPrestigeMinutes = 95.5,
            .minutesAtLastPrestige = 300,
            .goldEarned = 410,
            .goldSpent = 260,
            .advertsWatched = 17};
}

class StatisticsFileTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return directory.path() / StatisticsFile::fileName; }

    TemporaryDirectory directory;
    // The session shares this clock, so advancing it here moves the time that the saves go by. It
    // must be declared before the session that takes it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1.7e9);
    GameSession session{{.clock = clock, .dataDirectory = directory.path()}};
    LogCapture log;
};

// At full production the economy changes every frame: the saves that follow changes carry the
// statistics only every so often, a save asked for (leaving, pausing) always.
TEST_F(StatisticsFileTest, SavesThatFollowChangesWriteTheFiguresNowAndThenASaveAskedForAlways) {
    SaveData saveData;
    saveData.Load();
    const auto changeAndSave = [&](double ballsProduced) {
        Brain::statistics().counters.ballsProduced = ballsProduced;
        // The cash moves on each call so that saveIfChanged finds a changed state.
        GameState::live().cash += 1;
        saveData.saveIfChanged();
        saveData.waitUntilWritten();
        return StatisticsFile(file()).load().counters.ballsProduced;
    };
    EXPECT_EQ(changeAndSave(10), 10) << "the first save";
    EXPECT_EQ(changeAndSave(20), 10);
    // One short of the interval the file still says 10. The next step reaches the interval
    // exactly, and 40 is written.
    clock->advance(SaveData::statisticsEvery - 1);
    EXPECT_EQ(changeAndSave(30), 10);
    clock->advance(1);
    EXPECT_EQ(changeAndSave(40), 40) << "due";
    // Writing 40 started the interval anew, so 50 has to wait.
    EXPECT_EQ(changeAndSave(50), 40);

    // The clock has not moved since 40 was written, so 60 can reach the file only because Save
    // does not wait for the interval.
    Brain::statistics().counters.ballsProduced = 60;
    saveData.Save();
    saveData.waitUntilWritten();
    EXPECT_EQ(StatisticsFile(file()).load().counters.ballsProduced, 60) << "asked for";
}

TEST_F(StatisticsFileTest, TheFiguresSurviveARestart) {
    SaveData saveData;
    saveData.Load();
    Brain::statistics().restore(sample());
    saveData.Save();
    saveData.waitUntilWritten();
    EXPECT_EQ(saveData.savesStored(), 1);

    // Clearing the live figures first makes sure that the comparison sees what Load read and not
    // what was left in memory.
    Brain::statistics().restore({});
    SaveData{}.Load();
    EXPECT_EQ(Brain::statistics().counters, sample());
}

TEST_F(StatisticsFileTest, ADamagedFileIsSetAsideAndTheFiguresStartFromNothing) {
    // The second text is valid JSON but no object, and an empty file counts as damaged too.
    const char* damaged[] = {"not json", "[1, 2, 3]", "", "{\"ballsGround\": "};
    for (const char* text : damaged) {
        TemporaryDirectory::writeText(file(), text);
        const StatisticsFile::Loaded loaded = StatisticsFile(file()).load();
        EXPECT_EQ(loaded.counters, PlayStatistics::Counters{}) << text;
        EXPECT_TRUE(loaded.writable) << text;
        EXPECT_FALSE(std::filesystem::exists(file())) << text;
        const auto copies = TemporaryDirectory::setAsideCopies(file());
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(TemporaryDirectory::readText(copies.front()), text) << text;
        // Each text must leave exactly one copy, so the last one is cleared away before the next
        // pass.
        std::filesystem::remove(copies.front());
    }
}

TEST_F(StatisticsFileTest, AFigureThatIsNoSoundNumberReadsZeroAndTheOthersStay) {
    // The text parses as a whole, so an unsound figure costs only itself and the 3 is still read.
    TemporaryDirectory::writeText(
        file(), R"({"ballsGround": -5, "goldEarned": "many", "goldSpent": null, "advertsWatched": 3})");
    const PlayStatistics::Counters counters = StatisticsFile(file()).load().counters;
    EXPECT_EQ(counters.ballsGround, 0);
    EXPECT_EQ(counters.goldEarned, 0);
    EXPECT_EQ(counters.goldSpent, 0);
    EXPECT_EQ(counters.advertsWatched, 3);
    EXPECT_TRUE(std::filesystem::exists(file())) << "a readable file is kept";
}

} // namespace
