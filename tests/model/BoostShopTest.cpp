/*
 * Runs a table of cells through BoostShop::buy with an income of 10 and compares gold, lifetime
 * bank and multiplier after each. Gold and multiplier are set anew for each row, while the
 * lifetime bank keeps growing and is therefore compared by its difference.
 */
#include "model/BoostShop.h"
#include "support/ModelTest.h"

#include <optional>

namespace {

using BoostShopTest = ModelTest;

// The shop's rules stand without the Boosts tab: each cell charges its gold and applies its
// boost, or asks for its advert's reward, and a cell that cannot be taken changes nothing.
TEST_F(BoostShopTest, EachCellChargesItsGoldAndAppliesItsBoostWithoutATab) {
    struct Case {
        int index;
        double gold;
        bool bought;
        double goldAfter;
        // Cell 1 pays a day of income: 10 a second for 24 hours adds 864000.
        double bankAdded;
        float multiplierAfter;
        std::optional<std::int32_t> pendingBoost;
    };
    const Case cases[] = {
        {0, 0, true, 0, 0, 1, Components::boost::cashDropIndex},
        {1, 60, true, 10, 10 * 3600 * 24, 1, std::nullopt},
        {3, 199, false, 199, 0, 1, std::nullopt},
        {4, 0, true, 0, 0, 1, Components::boost::doubleIncomeIndex},
        {5, 450, true, 0, 0, 4, std::nullopt},
        {7, 2000, true, 525, 0, 16, std::nullopt},
        {8, 5000, false, 5000, 0, 1, std::nullopt},
        {-1, 5000, false, 5000, 0, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Brain::boost().setGlobalMultiplier(1);
        Brain::world().setGold(c.gold);
        const double lifetimeBefore = Brain::world().lifetimeBank();
        EXPECT_EQ(BoostShop::buy(c.index, 10), c.bought);
        EXPECT_EQ(Brain::world().gold(), c.goldAfter);
        EXPECT_EQ(Brain::world().lifetimeBank() - lifetimeBefore, c.bankAdded);
        EXPECT_EQ(Brain::boost().globalMultiplier(), c.multiplierAfter);
        // Rows without an expected reward skip this check, because a request made by an earlier
        // row may still be pending.
        if (c.pendingBoost) {
            EXPECT_EQ(Components::boost::pendingIndex(), c.pendingBoost)
                << "the advert's reward is asked for";
        }
    }
    EXPECT_EQ(Brain::boost().cashDropIncome(), 0.0) << "the double income's request replaced the cash drop's";
}

} // namespace
