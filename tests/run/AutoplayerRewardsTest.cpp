/*
 * Checks what the scripted player does with gold, lucky balls and rewarded adverts. A fake
 * advertising network counts the show calls, and the tests play its part by raising the displayed,
 * reward and hidden events, directly or through runAdvert. The player holds back while an advert
 * is up, so a test must end the advert before it expects purchases.
 */
#include "persistence/SaveData.h"
#include "support/RewardGame.h"

#include "platform/scene/Camera.h"
#include "run/Autoplayer.h"

namespace {

// The scripted player with a fake advertising network whose rewarded adverts are ready.
class AutoplayerRewardsTest : public RewardGame {
protected:
    Autoplayer& startPlayer(bool watchesAdverts) {
        Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*scene, input);
        player.watchesAdverts = watchesAdverts;
        // Loaded in both modes, so that a count of zero comes from the player's setting and not
        // from a missing advert.
        advertLoads();
        return player;
    }
    // A lucky ball in the middle of the view, the view half way down the shaft.
    void luckyBallInView() {
        constexpr float y = -150.0f;
        GameObject& camera = scene->mainCamera()->gameObject();
        camera.transform().setPosition({16.0f, y, camera.transform().position().z});
        Ball& ball = dropBall(Ball::BallType::Large, 16.0f, y + 4.0f);
        frames(1);
        // The level of -1 is what turns this ordinary large ball into the lucky one; it is set
        // after a frame has run.
        ball.Level = -1;
    }
};

TEST_F(AutoplayerRewardsTest, GoldGoesOnTheBoostsThatGiveTheMostHoursOfIncomePerGold) {
    Autoplayer& player = startPlayer(true);
    // A 7-day warp gives 168 / 200 = 0.84 hours per gold and a 24-hour one 24 / 50 = 0.48, so 500
    // buys two of the first and, with the last 100, two of the second.
    Brain::world().setGold(500);
    seconds(Autoplayer::secondsBetweenTurns + 1.0);
    // The turn's doubled gather puts an advert up; the shopping waits until it has gone.
    runAdvert(true);
    seconds(11.0);
    // Two 7-day time warps (200 each), then two 24-hour ones (50 each).
    EXPECT_EQ(player.boostsBought, 4);
    EXPECT_EQ(player.goldSpent, 500);
    EXPECT_LT(Brain::world().gold(), 50.0) << "what is left, with any achievement's gold, buys no boost";
    // At 10 a second, 336 + 48 = 384 hours bring 13,824,000; ordinary play may add to that, hence
    // the lower bound.
    EXPECT_GE(Brain::world().lifetimeBank(), 10.0 * 3600 * (2 * 168 + 2 * 24));
    EXPECT_NE(Panel::self()->shownOverlay(), Panel::Overlay::BoostsCollect) << "each notice was dismissed";
}

class AutoplayerLuckyTest : public AutoplayerRewardsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoplayerLuckyTest, ALuckyBallInViewIsTappedAndItsAdvertWatchedOnlyWhenAdvertsAreWatched) {
    const bool watches = GetParam();
    Autoplayer& player = startPlayer(watches);
    Brain::luckyball().luckyBallType = Components::luckyball::type::gold;
    luckyBallInView();
    seconds(1.0);
    EXPECT_EQ(player.luckyBallsTapped, 1);
    EXPECT_EQ(GameScene::self()->findLuckyBall(), nullptr);
    if (watches) {
        EXPECT_EQ(player.luckyAdvertsStarted, 1);
        EXPECT_EQ(advertising->count("showRewarded"), 1);
        runAdvert(true);
        EXPECT_DOUBLE_EQ(Brain::world().gold(), 7.0);
    } else {
        // Gives a late advert one more second to start before the counts are checked.
        seconds(1.0);
        EXPECT_EQ(player.luckyAdvertsStarted, 0);
        EXPECT_EQ(advertising->count("showRewarded"), 0);
    }
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
}

INSTANTIATE_TEST_SUITE_P(WatchingAdvertsOrNot, AutoplayerLuckyTest, ::testing::Bool());

TEST_F(AutoplayerRewardsTest, TheDoubledGatherIsTakenWhenOfferedAndAdvertsAreWatched) {
    Autoplayer& player = startPlayer(true);
    SaveData::gameState().cash = 1000.0;
    seconds(Autoplayer::secondsBetweenTurns + 1.0);
    EXPECT_EQ(player.doubledGathersStarted, 1);
    EXPECT_EQ(advertising->count("showRewarded"), 1);
    EXPECT_EQ(Brain::boost().lastIndex(), Components::boost::doubleCashIndex);
}

TEST_F(AutoplayerRewardsTest, NothingIsPressedWhileAFullScreenAdvertCoversTheScreen) {
    Autoplayer& player = startPlayer(true);
    SaveData::gameState().cash = 1000.0;
    seconds(Autoplayer::secondsBetweenTurns + 1.0);
    ASSERT_EQ(advertising->count("showRewarded"), 1) << "the doubled gather's advert is up";
    const std::string& unit = AdManager::AdUnitIds::reward();
    // From here until the hidden event the advert counts as covering the screen.
    advertising->events().rewardedDisplayed(unit);
    // Its turns come and go while the advert stays up, the bank paying for purchases.
    SaveData::gameState().bank = 1.0e6;
    seconds(2 * Autoplayer::secondsBetweenTurns);
    EXPECT_EQ(player.purchases, 0);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num) << "nor the cash pressed";
    // An untouched bank rules out both spending and gathering.
    EXPECT_DOUBLE_EQ(SaveData::gameState().bank, 1.0e6);

    // The reward comes before the hidden event, after which the player's turns may act again.
    advertising->events().rewardedReceivedReward(unit, "reward", 1);
    advertising->events().rewardedHidden(unit);
    seconds(Autoplayer::secondsBetweenTurns + 1.0);
    EXPECT_GT(player.purchases, 0) << "once it has gone";
}

} // namespace
