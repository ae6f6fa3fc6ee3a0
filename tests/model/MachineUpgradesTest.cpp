/*
 * Checks the upgrades of the grinder and the hammer: price, effect, display text, level limit and
 * purchase. Levels live in the GameState record, and both machines work out prices and effects
 * from them, so a test sets a level and then reads the result back through the machine. A purchase
 * goes through the world's bank, which is why the limit tests fill it first.
 */
#include "persistence/SaveData.h"
#include "support/ModelTest.h"

namespace {

using GrinderType = Components::grinder::type;
using HammerType = Components::hammer::type;

using MachineUpgradesTest = ModelTest;

TEST_F(MachineUpgradesTest, PricesAtLevelsOneAndTwo) {
    Components::grinder& grinder = Brain::grinder();
    Components::hammer& hammer = Brain::hammer();
    GameState& state = SaveData::gameState();
    const struct {
        const char* name;
        std::function<double()> price;
        // Refers to the field in the saved record that the price in the same row depends on.
        // Writing through it works although the row is const, since constness does not reach
        // through a reference.
        std::int32_t& level;
        double atOne;
        double atTwo;
    } cases[] = {
        {"grinder speed", [&] { return grinder.getCostValue(GrinderType::speed); }, state.speedLevel_Grinder, 250, 995},
        {"tooth size", [&] { return grinder.getCostValue(GrinderType::teethSize); }, state.teethSizeLevel_Grinder, 210,
         2356},
        {"tooth count", [&] { return grinder.getCostValue(GrinderType::teethCount); }, state.teethCountLevel_Grinder,
         250, 2228},
        {"grinder size", [&] { return grinder.getCostValue(GrinderType::size); }, state.sizeLevel_Grinder, 300, 2637},
        {"hammer speed", [&] { return hammer.getCostValue(HammerType::speed); }, state.speedLevel_Hammer, 20000, 8.05e4},
        {"hammer height", [&] { return hammer.getCostValue(HammerType::height); }, state.heightLevel_Hammer, 15000,
         4.69e4},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.price(), c.atOne) << c.name;
        // Each row has a level field of its own, so leaving it at two does not disturb the prices
        // of later rows.
        c.level = 2;
        // The second price is written to three or four digits, so the ratio may be off by 0.2
        // percent; for 995 that is about 2.
        EXPECT_NEAR(c.price() / c.atTwo, 1.0, 0.002) << c.name;
    }
}

// Level one gives the lower end of each effect. The levels set afterwards give the upper values,
// and each upgrade has a different span: the grinder speed goes from 2.0 to 4.5 by level 31, the
// hammer speed from 1.0 to 15.0 by level 29.
TEST_F(MachineUpgradesTest, EffectsAtTheEndsOfTheirRanges) {
    Components::grinder& grinder = Brain::grinder();
    Components::hammer& hammer = Brain::hammer();
    EXPECT_FLOAT_EQ(grinder.getSpeedMultiple(), 2.0f);
    EXPECT_FLOAT_EQ(grinder.getTeethSizeMultiple(), 4.0f);
    EXPECT_EQ(grinder.getTeethCount(), 2);
    EXPECT_FLOAT_EQ(grinder.getSizeMultiple(), 10.0f);
    EXPECT_FLOAT_EQ(hammer.getSpeedMultiple(), 1.0f);
    EXPECT_FLOAT_EQ(hammer.getHeightMultiple(), 3.0f);
    grinder.setSpeedLevel(31);
    grinder.setTeethSizeLevel(13);
    grinder.setTeethCountLevel(20);
    grinder.setSizeLevel(21);
    hammer.setSpeedLevel(29);
    hammer.setHeightLevel(35);
    EXPECT_FLOAT_EQ(grinder.getSpeedMultiple(), 4.5f);
    // Compared with a fixed tolerance, because 7.6 has no exact float form and the calculation may
    // end a few units away from the literal.
    EXPECT_NEAR(grinder.getTeethSizeMultiple(), 7.6f, 1e-5);
    // The tooth count is the level plus one: 2 at level one, 21 at level 20.
    EXPECT_EQ(grinder.getTeethCount(), 21);
    EXPECT_EQ(grinder.getMaxTeethCount(), 20);
    EXPECT_FLOAT_EQ(grinder.getSizeMultiple(), 16.0f);
    EXPECT_FLOAT_EQ(hammer.getSpeedMultiple(), 15.0f);
    EXPECT_FLOAT_EQ(hammer.getHeightMultiple(), 11.5f);
}

TEST_F(MachineUpgradesTest, TitlesAndEffectTexts) {
    Components::grinder& grinder = Brain::grinder();
    Components::hammer& hammer = Brain::hammer();
    EXPECT_EQ(grinder.getUpgradeTitle(GrinderType::speed), "Speed");
    EXPECT_EQ(grinder.getUpgradeTitle(GrinderType::teethSize), "Teeth Size");
    EXPECT_EQ(grinder.getUpgradeTitle(GrinderType::teethCount), "Teeth");
    EXPECT_EQ(grinder.getUpgradeTitle(GrinderType::size), "Size");
    EXPECT_EQ(hammer.getUpgradeTitle(HammerType::speed), "Speed");
    EXPECT_EQ(hammer.getUpgradeTitle(HammerType::height), "Height");
    // The number of decimals depends on the value and the upgrade: the grinder speed shows 2.00 at
    // level one but 2.1 at level two, while the hammer speed shows 1.0.
    EXPECT_EQ(grinder.getInfo(GrinderType::speed), "2.00m/s");
    EXPECT_EQ(grinder.getInfo(GrinderType::teethSize), "4.0cm");
    EXPECT_EQ(grinder.getInfo(GrinderType::teethCount), "2");
    EXPECT_EQ(grinder.getInfo(GrinderType::size), "10.0m");
    EXPECT_EQ(hammer.getInfo(HammerType::speed), "1.0m/s");
    EXPECT_EQ(hammer.getInfo(HammerType::height), "3.0m");
    grinder.setSpeedLevel(2);
    grinder.setTeethSizeLevel(13);
    hammer.setHeightLevel(2);
    EXPECT_EQ(grinder.getInfo(GrinderType::speed), "2.1m/s");
    EXPECT_EQ(grinder.getInfo(GrinderType::teethSize), "7.6cm");
    // An even spread from 3.0 to 11.5 over 34 steps is 0.25 a step, so level two stands at 3.25
    // and the text shows it rounded up.
    EXPECT_EQ(hammer.getInfo(HammerType::height), "3.3m");
    EXPECT_EQ(hammer.getCostDisplay(HammerType::speed), "$20.0K");
}

TEST_F(MachineUpgradesTest, MaximumLevels) {
    Components::grinder& grinder = Brain::grinder();
    Components::hammer& hammer = Brain::hammer();
    // With the bank full, a refusal below can come from the level limit alone.
    Brain::world().setBank(Utilities::maxMoney);
    // Both levels are set to 13, which is the last one for the tooth size but not for the tooth
    // count, so a limit shared between the two would be noticed.
    grinder.setTeethSizeLevel(13);
    grinder.setTeethCountLevel(13);
    EXPECT_TRUE(grinder.isMaxLevel(GrinderType::teethSize));
    EXPECT_FALSE(grinder.isMaxLevel(GrinderType::teethCount));
    EXPECT_FALSE(grinder.buy(GrinderType::teethSize));
    EXPECT_TRUE(grinder.canBuy(GrinderType::teethCount));
    hammer.setSpeedLevel(29);
    // One below the limit of 35: the purchase must succeed once and then be refused.
    hammer.setHeightLevel(34);
    EXPECT_TRUE(hammer.isMaxLevel(HammerType::speed));
    EXPECT_FALSE(hammer.isMaxLevel(HammerType::height));
    EXPECT_TRUE(hammer.buy(HammerType::height));
    EXPECT_TRUE(hammer.isMaxLevel(HammerType::height));
    EXPECT_FALSE(hammer.canBuy(HammerType::height));
    EXPECT_EQ(grinder.getMaxLevel(GrinderType::speed), 31);
    EXPECT_EQ(grinder.getMaxLevel(GrinderType::size), 21);
}

TEST_F(MachineUpgradesTest, ABankEqualToThePriceBuysAndLeavesNothing) {
    Brain::world().setBank(250);
    // The size costs 300, so it is refused, and a refused purchase must leave the bank untouched.
    EXPECT_FALSE(Brain::grinder().buy(Components::grinder::type::size));
    EXPECT_EQ(Brain::world().bank(), 250);
    // The speed costs exactly 250, and an equal bank is enough. The prestige price, by contrast,
    // has to be exceeded.
    EXPECT_TRUE(Brain::grinder().buy(Components::grinder::type::speed));
    EXPECT_EQ(Brain::world().bank(), 0);
    EXPECT_EQ(Brain::grinder().speedLevel(), 2);
}

} // namespace
