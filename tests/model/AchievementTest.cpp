/*
 * Drives the achievements through the shared model: a counter is raised or set, then the tests
 * read whether a reward can be collected, what it pays in gold and which texts are shown.
 * Achievements are addressed by index, and each has its own counter and its own level, which rises
 * with a collection and selects the next goal and reward. The last tests follow play time instead,
 * whose milestones are sent as analytics events without any collecting.
 */
#include "persistence/SaveData.h"
#include "model/NumberNotation.h"
#include "support/ModelTest.h"

#include <ostream>

// An achievement's texts as a failed expectation shows them.
void PrintTo(const AchievementInfo& info, std::ostream* out) {
    *out << '"' << info.title << "\" \"" << info.progress << '"';
}

namespace {

using Kind = Components::achievement::type;

// The base class is constructed before this reference is bound, so whatever ModelTest sets up is
// in place when Brain is asked for the achievements.
class AchievementTest : public ModelTest {
protected:
    Components::achievement& achievement = Brain::achievement();
};

TEST_F(AchievementTest, ACounterEqualToTheGoalCanBeCollected) {
    // The first goal is 100, so 99 falls one short and the next increment meets it exactly.
    achievement.increment(Kind::ballsCrushed, 99);
    EXPECT_FALSE(achievement.canCollect(0));
    EXPECT_FALSE(achievement.isAvailable());
    achievement.increment(Kind::ballsCrushed, 1);
    EXPECT_TRUE(achievement.canCollect(0));
    EXPECT_TRUE(achievement.isAvailable());
    // Before a collection the name is the gold on offer, here 2.
    EXPECT_EQ(achievement.getName(0), "2");
    EXPECT_TRUE(achievement.collect(0));
    EXPECT_EQ(Brain::world().gold(), 2);
    EXPECT_EQ(achievement.ballsCrushedLevel(), 1);
    // The level is now 1 and its goal lies above 100, so the same counter cannot be collected
    // twice and the gold stays at 2.
    EXPECT_FALSE(achievement.collect(0));
    EXPECT_EQ(Brain::world().gold(), 2);
}

TEST_F(AchievementTest, EachIndexCountsItsOwnKind) {
    // Lifetime money and prestige, at 3 and 5, are reached through the world and the prestige
    // model, because increment leaves those two alone.
    const struct {
        int index;
        std::function<void()> reach;
    } cases[] = {
        {0, [&] { achievement.increment(Kind::ballsCrushed, 100); }},
        {1, [&] { achievement.increment(Kind::ballsTapped, 10); }},
        {2, [&] { achievement.increment(Kind::gather, 5); }},
        {3, [&] { Brain::world().setLifetimeBank(1000); }},
        {4, [&] { achievement.increment(Kind::minutesInApp, 5); }},
        {5, [&] { Brain::prestige().setPrestigeLevel(1); }},
        {6, [&] { achievement.increment(Kind::secondsTapped, 5); }},
    };
    for (const auto& c : cases) {
        // State carries over from row to row, so this also shows that the counters raised by
        // earlier rows do not feed this index.
        EXPECT_FALSE(achievement.canCollect(c.index)) << c.index;
        c.reach();
        EXPECT_TRUE(achievement.canCollect(c.index)) << c.index;
    }
}

TEST_F(AchievementTest, SevenCollectionsCompleteAnAchievement) {
    // 1000 lies beyond the last goal of 420, so the counter never holds a collection back.
    achievement.increment(Kind::gather, 1000);
    const double rewards[] = {2, 3, 4, 5, 6, 7, 8};
    for (double reward : rewards) {
        const double before = Brain::world().gold();
        ASSERT_TRUE(achievement.collect(2));
        EXPECT_EQ(Brain::world().gold() - before, reward);
    }
    // The level equals the number of collections, and 7 is the end: nothing more can be collected,
    // while the progress text keeps showing the last goal.
    EXPECT_EQ(achievement.gatherLevel(), 7);
    EXPECT_EQ(achievement.getName(2), "Max");
    EXPECT_FALSE(achievement.canCollect(2));
    EXPECT_EQ(achievement.getInfo(2), (AchievementInfo{"Gather income", "1.00K/420 times"}));
}

TEST_F(AchievementTest, ThePrestigeAchievementPaysDouble) {
    // Level 20 is enough for all seven goals. Rewards are twice the usual 2 to 8, giving 4 to 16.
    Brain::prestige().setPrestigeLevel(20);
    const double rewards[] = {4, 6, 8, 10, 12, 14, 16};
    for (double reward : rewards) {
        // The name must announce the doubled amount before collect pays it.
        EXPECT_EQ(achievement.getName(5), std::to_string(static_cast<int>(reward)));
        const double before = Brain::world().gold();
        ASSERT_TRUE(achievement.collect(5));
        EXPECT_EQ(Brain::world().gold() - before, reward);
    }
    EXPECT_EQ(achievement.getName(5), "Max");
}

TEST_F(AchievementTest, ACounterBeyondSeveralGoalsAllowsOneCollectionPerPress) {
    achievement.increment(Kind::ballsTapped, 700);
    int collections = 0;
    // Each call pays for one level only. The loop ends at the first goal above 700, after three
    // collections.
    while (achievement.collect(1)) {
        ++collections;
    }
    EXPECT_EQ(collections, 3);
    EXPECT_EQ(achievement.ballsTappedLevel(), 3);
}

TEST_F(AchievementTest, ADoubledCollectionPaysAgainWhenItsAdvertCompletes) {
    achievement.increment(Kind::ballsTapped, 10);
    // The request has to come before collectDouble, and it stays pending until the advert
    // finishes.
    Brain::rewardedAdverts().askFor(Reward::AchievementGold{1});
    EXPECT_TRUE(Brain::isAchievementRW());
    ASSERT_TRUE(achievement.collectDouble(1));
    // The ordinary reward of 2 is paid at once and remembered; finishing the advert pays the
    // remembered 2 again, for 4 in all, and clears the request.
    EXPECT_EQ(Brain::world().gold(), 2);
    EXPECT_EQ(achievement.lastGoldRewardValueForAd, 2);
    achievement.collectDoubleAdFinished();
    EXPECT_EQ(Brain::world().gold(), 4);
    EXPECT_FALSE(Brain::isAchievementRW());
    EXPECT_FALSE(achievement.collectDouble(1));
}

TEST_F(AchievementTest, PrestigeAndLifetimeIncrementsChangeNothing) {
    const GameState before = SaveData::gameState();
    achievement.increment(Kind::prestige, 1);
    achievement.increment(Kind::lifetimeMoney, 1e9);
    EXPECT_EQ(SaveData::gameState().prestigeUnlockedLevel, before.prestigeUnlockedLevel);
    EXPECT_EQ(SaveData::gameState().lifetimeBank, before.lifetimeBank);
    // Minutes and crushed balls are compared as well, to show that the ignored amounts do not land
    // in another counter.
    EXPECT_EQ(SaveData::gameState().minutesInApp, before.minutesInApp);
    EXPECT_EQ(SaveData::gameState().ballsCrushed, before.ballsCrushed);
}

TEST_F(AchievementTest, ProgressTexts) {
    Brain::world().setLifetimeBank(1.5e9);
    // Indices outside 0 to 6, here 7 and -1, fall back to the text of index 0.
    const struct {
        int index;
        AchievementInfo info;
    } cases[] = {
        {0, {"Balls crushed in app", "0/100"}},   {1, {"Tap and break", "0/10 balls"}},
        {2, {"Gather income", "0/5 times"}},      {3, {"Lifetime cash", "$1.5B/1.00K"}},
        {4, {"Time in app", "0/5 minutes"}},      {5, {"Prestige", "0/1 times"}},
        {6, {"Factory speed up", "0/5 seconds"}}, {7, {"Balls crushed in app", "0/100"}},
        {-1, {"Balls crushed in app", "0/100"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(achievement.getInfo(c.index), c.info) << c.index;
    }
    achievement.increment(Kind::secondsTapped, 5000);
    // The level alone selects the goal shown, so level 3 gives 2.4K without any collection. Index
    // 1 is read afterwards to show that its own level has not moved.
    achievement.setTimeSpeedUpLevel(3);
    EXPECT_EQ(achievement.getInfo(6), (AchievementInfo{"Factory speed up", "5.0K/2.4K seconds"}));
    EXPECT_EQ(achievement.getInfo(1), (AchievementInfo{"Tap and break", "0/10 balls"}));
}

TEST_F(AchievementTest, LifetimeCashHidesItsAmountFromPrestigeSeventeen) {
    achievement.setLifetimeMoneyLevel(2);
    Brain::world().setLifetimeBank(1.5e9);
    // The rows sit on both sides of the limit: at 16 the amount is shown, and from 17 question
    // marks replace the dollar sign, amount and slash, leaving only the goal.
    const struct {
        int prestige;
        AchievementInfo info;
    } cases[] = {
        {16, {"Lifetime cash", "$1.5B/100ab"}},
        {17, {"Lifetime cash", "???100ab"}},
        {40, {"Lifetime cash", "???100ab"}},
    };
    for (const auto& c : cases) {
        Brain::prestige().setPrestigeLevel(c.prestige);
        EXPECT_EQ(achievement.getInfo(3), c.info) << "prestige " << c.prestige;
    }
}

TEST_F(AchievementTest, LifetimeCashFollowsTheNotationOfTheMoneyReadOuts) {
    achievement.setLifetimeMoneyLevel(2);
    Brain::world().setLifetimeBank(1.5e9);
    // The amounts and level match the preceding test, so only the notation differs: 1.5B becomes
    // 1.50e9 and 100ab becomes 100e18.
    NumberNotation::store(NumberNotation::Engineering);
    const struct {
        int prestige;
        AchievementInfo info;
    } cases[] = {
        {16, {"Lifetime cash", "$1.50e9/100e18"}},
        // The goal keeps its unshifted amount, as in the game's own suffixes.
        {17, {"Lifetime cash", "???100e18"}},
    };
    for (const auto& c : cases) {
        Brain::prestige().setPrestigeLevel(c.prestige);
        EXPECT_EQ(achievement.getInfo(3), c.info) << "prestige " << c.prestige;
    }
}

TEST_F(AchievementTest, OutstandingPlayTimeMilestonesAreSentOnePerStep) {
    // Setting 12 minutes directly leaves the milestones at 1, 2, 5 and 10 outstanding at once. The
    // six steps add only a tenth of a minute, far from 20, so the two spare steps must send
    // nothing.
    achievement.setMinutesInApp(12);
    for (int step = 0; step < 6; ++step) {
        achievement.increment(Kind::minutesInApp, 1.0 / 60.0);
    }
    EXPECT_EQ(analytics->names(),
              (std::vector<std::string>{"played_1_mins", "played_2_mins", "played_5_mins", "played_10_mins"}));
    // Counts the milestones already sent, which is what keeps them from being sent again.
    EXPECT_EQ(achievement.minutesRetentionLV(), 4);
    for (const auto& event : analytics->events) {
        EXPECT_TRUE(event.parameters.empty());
    }
}

TEST_F(AchievementTest, PlayTimeMilestonesFireAsTheMinutesPassThemAndStopAfterThirty) {
    // Time passes through the whole model here, one second per update. Running to 40 minutes
    // leaves ten after the last milestone in which a further event would show up.
    for (int second = 0; second < 40 * 60; ++second) {
        brain.update(1.0f);
    }
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"played_1_mins", "played_2_mins", "played_5_mins",
                                                            "played_10_mins", "played_20_mins", "played_30_mins"}));
    EXPECT_EQ(achievement.minutesRetentionLV(), 6);
}

} // namespace
