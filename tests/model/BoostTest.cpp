/*
 * Follows advert boosts from request to payment. A didStart call notes which reward is pending,
 * lastIndex tells which one that is, and adDidFinish pays it into the world or extends the running
 * boost. Amounts and times are checked exactly against the fixture's starting bank of 200 and its
 * start time.
 */
#include "support/ModelTest.h"

namespace {

class BoostTest : public ModelTest {
protected:
    Components::boost& boost = Brain::boost();
    // Narrowed to the 32-bit type that the boost's timestamps use. The exact counts below rely on
    // the game's clock standing at startTime.
    std::int32_t now() const { return static_cast<std::int32_t>(startTime); }
};

TEST_F(BoostTest, DoubleIncomeStacksWhileRunningAndRestartsOnceEnded) {
    boost.setDoubleIncomeEndTimeStamp(now() + 1000);
    boost.didStartDoubleIncomeAd();
    boost.adDidFinish();
    // The reward of 7200 seconds is added to the 1000 still running.
    EXPECT_EQ(boost.getDoubleIncomeTimeLeftSeconds(), 8200);
    EXPECT_EQ(boost.timeSinceLastAdDouble(), now());

    boost.setDoubleIncomeEndTimeStamp(now() - 3600);
    EXPECT_EQ(boost.getDoubleIncomeTimeLeftSeconds(), 0);
    boost.adDidFinish();
    // The boost ended an hour ago, so the new two hours count from now. Adding them to the old end
    // would leave only 3600.
    EXPECT_EQ(boost.getDoubleIncomeTimeLeftSeconds(), 7200);
}

TEST_F(BoostTest, AdvertBoostsCoolDownForTwoHoursAfterTheyPaid) {
    const struct {
        std::int32_t paidSecondsAgo;
        float left;
    } cases[] = {{7199, 1}, {7200, 0}, {0, 7200}, {100000, 0}};
    // One second before the end still leaves 1, and a payment long past gives 0 rather than a
    // negative wait.
    for (const auto& c : cases) {
        boost.setTimeSinceLastAdDrop(now() - c.paidSecondsAgo);
        boost.setTimeSinceLastAdDouble(now() - c.paidSecondsAgo);
        EXPECT_EQ(boost.getTimeTillNextAdDropSeconds(), c.left) << c.paidSecondsAgo;
        EXPECT_EQ(boost.getTimeTillNextAdDoubleSeconds(), c.left) << c.paidSecondsAgo;
    }
}

TEST_F(BoostTest, TheCashDropPaysTwoHoursOfTheNotedIncome) {
    boost.didStartCashDropAd(10);
    EXPECT_EQ(boost.lastIndex(), Components::boost::cashDropIndex);
    boost.adDidFinish();
    // The income of 10 noted at the start pays 10 * 7200 = 72000 on top of the 200.
    EXPECT_EQ(Brain::world().lifetimeBank(), 200 + 72000);
    EXPECT_EQ(boost.timeSinceLastAdDrop(), now());
    EXPECT_EQ(hooks->panelRefreshes, 2) << "one for the deposit, one for the reward";
}

TEST_F(BoostTest, ADoubledIdleCollectionPaysHalfAtTheStartAndTheRestWhenTheAdvertPays) {
    for (const bool fullConsent : {true, false}) {
        Brain::setAnalyticConsent(fullConsent);
        const double lifetimeBefore = Brain::world().lifetimeBank();
        Brain::world().idleIncome = 1000;
        Brain::world().idleIncomeToCollect = true;
        boost.didStartDoubleIdleAd();
        EXPECT_EQ(boost.lastIndex(), -1);
        EXPECT_FALSE(Brain::world().idleIncomeToCollect);
        EXPECT_EQ(Brain::world().lifetimeBank(), lifetimeBefore + 1000);
        boost.adDidFinish();
        // With consent the advert adds another 1000, so 2000 in all; without it the advert adds
        // 500, so 1500.
        EXPECT_EQ(Brain::world().lifetimeBank(), lifetimeBefore + 1000 + (fullConsent ? 1000 : 500));
        EXPECT_EQ(Brain::world().idleIncome, 0);
    }
}

TEST_F(BoostTest, ADoubledCashCollectionPaysNothingUntilTheAdvertPays) {
    Brain::world().setCash(100);
    boost.didStartDoubleCashAd();
    EXPECT_EQ(boost.lastIndex(), -2);
    EXPECT_EQ(Brain::world().cash(), 100);
    boost.adDidFinish();
    EXPECT_EQ(Brain::world().cash(), 0);
    // The 100 in cash is paid twice over on top of the 200, and only now is the cash cleared.
    EXPECT_EQ(Brain::world().lifetimeBank(), 400);
}

TEST_F(BoostTest, WithoutABoostRewardPendingNothingIsPaidButThePanelStillRefreshes) {
    // Covers no request at all and two requests for rewards that are not boosts; all three read as
    // index 0.
    const std::optional<PendingReward> pending[] = {std::nullopt, Reward::LuckyPrize{},
                                                    Reward::AchievementGold{1}};
    for (const std::optional<PendingReward>& reward : pending) {
        log.lines.clear();
        hooks->panelRefreshes = 0;
        if (reward) {
            Brain::rewardedAdverts().askFor(*reward);
        }
        EXPECT_EQ(boost.lastIndex(), 0);
        boost.adDidFinish();
        EXPECT_TRUE(logged("invalid did finish index"));
        EXPECT_EQ(hooks->panelRefreshes, 1);
    }
    EXPECT_EQ(Brain::world().bank(), 200);
    EXPECT_EQ(Brain::world().lifetimeBank(), 200);
}

} // namespace
