/*
 * Checks what a GameSession governs during its lifetime: the class-level state of the record, the
 * model and the scene, and the installed platform services. That state is reached through static
 * accessors, so leftovers of one session could show up in the next. The tests therefore change it,
 * end the session, and look again from a new session or from none.
 */
#include "session/GameSession.h"

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "scene/GameScene.h"
#include "scene/SceneUi.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

// Leaves a trace in every class-level field a game touches.
void playSomething() {
    SaveData::gameState().bank = 500;
    Brain::world().tempCash = 99;
    Brain::world().stopUpdate = true;
    Brain::luckyball().luckyBallIsAvailable = true;
    Brain::achievement().lastGoldRewardValueForAd = 8;
    Brain::rewardedAdverts().askFor(Reward::AchievementGold{2});
    Brain brain;
    brain.start();
    GameScene::setAppWasPausedByVideo(true);
    GameScene::setShowingStartupScreens(true);
    ModelHooks::install(std::make_shared<ModelHooks>());
}

TEST(GameSessionTest, EachSessionStartsFromTheClassInitialisationOfTheRecordAndTheModel) {
    {
        GameSession first;
        playSomething();
        // Destroyed before first, since locals go in reverse order, so the session is still there
        // when the timer ends.
        BankTimer timer;
        EXPECT_EQ(BankTimer::self(), &timer);
    }
    GameSession second;
    // Compared with a newly built GameState instead of a number, so a changed starting bank does
    // not break the test.
    EXPECT_EQ(SaveData::gameState().bank, GameState{}.bank);
    EXPECT_EQ(Brain::world().tempCash, 0);
    EXPECT_FALSE(Brain::world().stopUpdate);
    EXPECT_FALSE(Brain::rewardedAdverts().pending());
    EXPECT_FALSE(Brain::luckyball().luckyBallIsAvailable);
    EXPECT_EQ(Brain::achievement().lastGoldRewardValueForAd, 0);
    // Not every default is false: this flag starts out true, so zeroing the fields would not be
    // enough.
    EXPECT_TRUE(Brain::isBoostRW());
    EXPECT_FALSE(Brain::isAchievementRW());
    EXPECT_FALSE(Brain::prestige().newMetaUser);
    for (const auto& slot : Brain::sourceArray()) {
        EXPECT_EQ(slot, nullptr);
    }
    EXPECT_FALSE(GameScene::AppWasPausedByVideo());
    EXPECT_FALSE(GameScene::showingStartupScreens());
    EXPECT_EQ(GameScene::self(), nullptr);
    EXPECT_EQ(BankTimer::self(), nullptr);
    EXPECT_FALSE(SceneUi::current().isShowingOverlay());
}

TEST(GameSessionTest, ItsServicesAreInstalledWhileItRunsAndThePlatformsDefaultsAfterwards) {
    // The test keeps its own reference, so the clock outlives the session and its address cannot
    // be reused by the clock it is compared with afterwards.
    auto clock = std::make_shared<ManualClock>(1'800'000'000.0);
    {
        GameSession session({.clock = clock, .dataDirectory = "/nowhere/pelletworks"});
        EXPECT_EQ(&Platform::clock(), clock.get());
        EXPECT_EQ(Platform::dataDirectory(), "/nowhere/pelletworks");
        EXPECT_TRUE(GameSession::exists());
    }
    EXPECT_NE(&Platform::clock(), clock.get());
    EXPECT_NE(Platform::dataDirectory(), "/nowhere/pelletworks");
    EXPECT_FALSE(GameSession::exists());
}

TEST(GameSessionDeathTest, TheGameCannotBeReachedWithoutASessionNorRunTwoAtOnce) {
    // A death test runs its statement in a child process, so the abort does not end this one; the
    // text is matched against the child's error output.
    EXPECT_DEATH(Brain::world(), "no game session");
    // Here first is still in scope when second is built, unlike the consecutive sessions of the
    // first test.
    EXPECT_DEATH(
        {
            GameSession first;
            GameSession second;
        },
        "while another one runs");
}

} // namespace
