/*
 * Runs the scripted player in the game to check that its buying amount reaches the shop. The
 * fixture adds the player with adverts off and a cheapest-first strategy, and the parameterised
 * test compares generator levels with presses for the amounts One and Max.
 */
#include "support/RewardGame.h"

#include "run/Autoplayer.h"
#include "run/CheapestFirstStrategy.h"

namespace {

// The scripted player shopping with a bank that pays for many generator levels.
class AutoplayerBuyingTest : public RewardGame {
protected:
    Autoplayer& startPlayer(BuyAmount::Choice amount) {
        Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*scene, input);
        player.watchesAdverts = false;
        player.buyAmount = amount;
        player.setStrategy(std::make_unique<CheapestFirstStrategy>());
        Brain::world().setBank(5000.0);
        return player;
    }

    static std::int32_t generatorLevels() {
        std::int32_t levels = 0;
        for (const auto& generator : Brain::sourceArray()) {
            levels += generator->ballLevel();
        }
        return levels;
    }
};

class AutoplayerBuyAmountTest : public AutoplayerBuyingTest,
                                public ::testing::WithParamInterface<BuyAmount::Choice> {};

TEST_P(AutoplayerBuyAmountTest, ThePlayerSetsTheToggleToItsAmountAndEachPressBuysThatMany) {
    const BuyAmount::Choice amount = GetParam();
    Autoplayer& player = startPlayer(amount);
    seconds(Autoplayer::secondsBetweenTurns + 3.0);
    EXPECT_EQ(BuyAmount::chosen(), amount);
    // Needed before the comparison below: with no purchases and no levels, 0 > 0 is false and the
    // One case would pass without a press.
    ASSERT_GT(player.purchases, 0);
    // With One a press adds at most a single level, and may go to an upgrade, so levels must not
    // outnumber presses; with Max they must.
    EXPECT_EQ(generatorLevels() > player.purchases, amount == BuyAmount::Choice::Max)
        << generatorLevels() << " generator levels in " << player.purchases << " presses";
}

INSTANTIATE_TEST_SUITE_P(Amounts, AutoplayerBuyAmountTest,
                         ::testing::Values(BuyAmount::Choice::One, BuyAmount::Choice::Max),
                         [](const ::testing::TestParamInfo<BuyAmount::Choice>& info) {
                             return info.param == BuyAmount::Choice::Max ? "Max" : "One";
                         });

} // namespace
