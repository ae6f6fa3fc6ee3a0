/*
 * Checks when the game saves by counting saves around a change, and what it saves by decoding the
 * file again. The tests note the count, make their change, run frames and compare. A save is
 * expected in the frame of the change, one for many purchases in the same frame, and none for mere
 * passing time.
 */
#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include <functional>

namespace {

// The game with nothing producing, so that only what a test does changes the economy.
class AutosaveTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        stopGenerators();
        // Large enough for the purchases below. The second that follows lets a save caused by this
        // setup happen before a test reads its first count.
        Brain::world().setBank(1e15);
        seconds(1.0);
    }
    GameState saved() {
        // The file is read after pending writing has finished, and a separate SaveData decodes it,
        // so the result comes from disk and not from the live state. An unreadable file fails the
        // expectation and yields a default state.
        game->saveData.waitUntilWritten();
        const SaveData reader;
        const LoadResult loaded = reader.decode(TemporaryDirectory::read(reader.savePath()));
        EXPECT_TRUE(loaded.gameState.has_value());
        return loaded.gameState.value_or(GameState{});
    }
    long long saves() const { return game->saveData.saves(); }
};

TEST_F(AutosaveTest, EachChangeAPlayerWouldMissIsSavedInTheFrameItIsMade) {
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<bool(const GameState&)> holds;
    } cases[] = {
        {"a generator bought", [this] { ASSERT_TRUE(game->buyBall(0)); },
         [](const GameState& s) { return s.ballLevel[0] == 1; }},
        {"an upgrade bought", [this] { game->increaseGravity(); }, [](const GameState& s) { return s.gravityLevel == 2; }},
        {"a gather", [] {
             Brain::world().setCash(5000);
             Brain::world().convertCashToBank();
         },
         [](const GameState& s) { return s.cash == 0 && s.lifetimeBank > 5000; }},
        {"gold paid", [] { Brain::world().addToGold(25); }, [](const GameState& s) { return s.gold == 25; }},
        {"idle income offered", [] { Brain::world().restoreWaitingIdleIncome(1234); },
         [](const GameState&) { return true; }},
    };
    // The cases run in order on one game, so state carries over from one to the next. The idle
    // income case accepts any saved state and relies on the save count alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = saves();
        c.change();
        frames(1);
        EXPECT_EQ(saves(), before + 1);
        EXPECT_TRUE(c.holds(saved()));
        EXPECT_FALSE(game->saveData.hasUnsavedChanges());
    }
}

TEST_F(AutosaveTest, PurchasesMadeInOneFrameAreSavedOnce) {
    const long long before = saves();
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_TRUE(game->buyBall(0));
    }
    frames(1);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(saved().ballLevel[0], 10);
    frames(60);
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(AutosaveTest, NothingIsWrittenWhileOnlyTheClocksMove) {
    const long long before = saves();
    // Play time, play-time milestones, the income average and the time stamp all move meanwhile.
    seconds(200.0);
    EXPECT_EQ(saves(), before);
}

} // namespace
