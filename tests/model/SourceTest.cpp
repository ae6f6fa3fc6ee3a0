/*
 * Checks the ball generators: price, income, purchase, the moment a ball turns into the lucky
 * ball, colours and texts. Each generator is reached by its number in Brain::sourceArray, where 0
 * to 11 are real generators and 12 is the prestige slot. Results depend on the level, the bank,
 * the prestige level and the theme, so the tests set these through the shared world and then ask
 * the generator.
 */
#include "support/ModelTest.h"

#include <cmath>

namespace {

class SourceTest : public ModelTest {
protected:
    Components::source& generator(int tag) { return *Brain::sourceArray()[static_cast<std::size_t>(tag)]; }
};

TEST_F(SourceTest, PricesOfTheNextLevelAtPrestigeZero) {
    const struct {
        int tag;
        int level;
        double price;
    } cases[] = {{0, 0, 15.85}, {0, 1, 16.64}, {1, 0, 631}, {2, 0, 31623}, {11, 0, 1e21}};
    for (const auto& c : cases) {
        setLevel(c.tag, c.level);
        EXPECT_NEAR(generator(c.tag).getCostValue() / c.price, 1.0, 0.001) << c.tag << " at " << c.level;
    }
}

TEST_F(SourceTest, IncomePerBallBeforeThePrestigeMultiple) {
    const struct {
        int tag;
        int level;
        double income;
    } cases[] = {{0, 1, 2.051}, {0, 100, 31.57}, {11, 1, 4.379e15}};
    // Already 0.85 at prestige level zero, so it is divided out to compare the bare income per
    // ball.
    const double prestigeMultiple = Brain::prestige().adjustedCollectMultiple();
    EXPECT_NEAR(prestigeMultiple, 0.85, 1e-6);
    for (const auto& c : cases) {
        setLevel(c.tag, c.level);
        EXPECT_NEAR(generator(c.tag).getCollectValue() / prestigeMultiple / c.income, 1.0, 0.001) << c.tag;
    }
}

TEST_F(SourceTest, AFreshGameCanUnlockOnlyTheFirstGeneratorUntilTheBankHoldsTheNextPrice) {
    // The starting bank of 200 covers the first price of about 15.85 but not the second of 631.
    EXPECT_TRUE(generator(0).canBuy());
    EXPECT_FALSE(generator(1).canBuy());
    // A bank equal to the price is enough.
    Brain::world().setBank(generator(1).getCostValue());
    EXPECT_TRUE(generator(1).canBuy());
    EXPECT_FALSE(generator(2).canBuy());
}

TEST_F(SourceTest, ThePrestigeSlotHasNoPriceAndNoIncome) {
    // The slot's price is maxMoney and an equal bank is enough to buy elsewhere, so the bank is
    // kept one double below it.
    Brain::world().setBank(std::nextafter(Utilities::maxMoney, 0.0));
    EXPECT_FALSE(generator(12).canBuy());
    EXPECT_FALSE(generator(12).buy());
    setLevel(12, 5);
    EXPECT_EQ(generator(12).getCollectValue(), 0.0);
    EXPECT_EQ(generator(12).getCostValue(), Utilities::maxMoney);
}

TEST_F(SourceTest, UnlockingReportsTheGeneratorAndPrestigeLevelOnce) {
    Brain::prestige().setPrestigeLevel(2);
    Brain::world().setBank(Utilities::maxMoney);
    ASSERT_TRUE(generator(0).buy());
    // The second purchase takes the level from 1 to 2 and must not report again; the event belongs
    // to the step from 0 to 1.
    ASSERT_TRUE(generator(0).buy());
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "ball_0");
    EXPECT_EQ(analytics->events[0].parameters, (std::map<std::string, std::string>{{"prestige", "2"}}));
    EXPECT_EQ(generator(0).getLevel(), 2);
}

TEST_F(SourceTest, BuyingTakesThePriceAndStopsAtLevel9999) {
    const double price = generator(0).getCostValue();
    ASSERT_TRUE(generator(0).buy());
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 200 - price);
    EXPECT_TRUE(generator(0).isUnlocked());

    // Refilled so that the level limit alone can stop the purchases below. Level 9998 still allows
    // one more.
    Brain::world().setBank(Utilities::maxMoney);
    setLevel(3, 9998);
    EXPECT_FALSE(generator(3).isMaxLevel());
    EXPECT_TRUE(generator(3).buy());
    EXPECT_TRUE(generator(3).isMaxLevel());
    EXPECT_FALSE(generator(3).canBuy());
    EXPECT_FALSE(generator(3).buy());
    EXPECT_EQ(generator(3).getLevel(), 9999);
}

TEST_F(SourceTest, OnlyTheNextLargeBallOfTheChosenGeneratorBecomesTheLuckyBall) {
    setLevel(3, 4);
    Brain::luckyball().luckyBallIsAvailable = true;
    Brain::luckyball().luckyBallPipeNumber = 3;
    // Asking for the level of a large ball has a side effect: for the chosen generator it returns
    // -1 and uses up the waiting lucky ball. Another generator, or a medium or small ball, leaves
    // it waiting, so the order of these calls matters.
    EXPECT_EQ(generator(2).getLevel(BallType::Large), 0);
    EXPECT_EQ(generator(3).getLevel(BallType::Medium), 4);
    EXPECT_EQ(generator(3).getLevel(BallType::Small), 4);
    EXPECT_TRUE(Brain::luckyball().luckyBallIsAvailable);
    EXPECT_EQ(generator(3).getLevel(BallType::Large), -1);
    EXPECT_FALSE(Brain::luckyball().luckyBallIsAvailable);
    // The ball has been handed out, so the next large one has the ordinary level again.
    EXPECT_EQ(generator(3).getLevel(BallType::Large), 4);
}

TEST_F(SourceTest, BallAndIconTintsByThemeAndLock) {
    const Rgba white{255, 255, 255, 255};
    const Rgba locked{66, 66, 66, 255};
    const Rgba red = Components::source::ballColourUnlocked[0];
    const struct {
        int theme;
        bool unlocked;
        Rgba ball;
        Rgba icon;
    } cases[] = {
        {0, true, red, red},       {1, true, white, white},    {2, true, red, red},       {3, true, white, white},
        {0, false, locked, locked}, {1, false, locked, locked}, {2, false, locked, locked}, {3, false, locked, white},
        {10, false, locked, white},
    };
    for (const auto& c : cases) {
        Brain::world().setEasterEggIndex(c.theme);
        setLevel(0, c.unlocked ? 1 : 0);
        EXPECT_EQ(generator(0).getBallColour(false), c.ball) << c.theme << c.unlocked;
        EXPECT_EQ(generator(0).getBallColourForIcon(), c.icon) << c.theme << c.unlocked;
    }
    // The last row left the generator locked in theme 10, where an ordinary ball is dark, so the
    // white comes from the lucky flag.
    Brain::luckyball().luckyBallPipeNumber = 0;
    EXPECT_EQ(generator(0).getBallColour(true), white);
}

TEST_F(SourceTest, TitlesAndTexts) {
    Brain::world().setEasterEggIndex(7);
    EXPECT_EQ(generator(6).getUpgradeTitle(), "Anime");
    // The title of the prestige slot does not come from the theme's names.
    EXPECT_EQ(generator(12).getUpgradeTitle(), "Prestige");
    Brain::world().setEasterEggIndex(0);
    EXPECT_EQ(generator(3).getUpgradeTitle(), "Poop");
    setLevel(0, 1);
    // 2.051 times the prestige multiple of 0.85 is about 1.74, shown with one decimal.
    EXPECT_EQ(generator(0).getCollectDisplay(), "+$1.7");
    EXPECT_EQ(generator(11).getCostDisplay(), "$1.00ac");
}

} // namespace
