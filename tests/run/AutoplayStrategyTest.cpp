/*
 * Tests two shopping strategies that look at a ShopView snapshot and answer with at most one
 * offer, a tab and a cell. The payback strategy weighs prices against income and learns from the
 * stop counters of successive looks which machine holds production up, so one object has to see
 * all the looks of a case. The cheapest-first one is checked on price, bank and top level. Nothing
 * is really bought: the tests change the snapshot by hand between looks.
 */
#include "run/CheapestFirstStrategy.h"
#include "run/PaybackStrategy.h"
#include "run/ShopView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using UpgradeCell = ShopView::UpgradeCell;

// A first factory: the first generator at level 10, the second locked, the machines unbought.
ShopView firstFactory(double bank, double incomePerSecond) {
    ShopView shop;
    shop.bank = bank;
    shop.incomePerSecond = incomePerSecond;
    shop.periodNow = 5.0;
    shop.periodNext = 4.99;
    shop.generators[0] = {10, 25.7, 2.64, 2.71, false};
    shop.generators[1] = {0, 631.0, 0.0, 20.6, false};
    // Prices from 2e12 up keep the later generators out of reach of the banks used here.
    for (int i = 2; i < ShopView::generatorCount; ++i) {
        shop.generators[static_cast<std::size_t>(i)] = {0, 1e12 * i, 0.0, 1e6 * i, false};
    }
    for (ShopView::Upgrade& upgrade : shop.upgrades) {
        upgrade = {1000.0, false};
    }
    return shop;
}

// Also false when there is no offer at all.
bool presses(const std::optional<AutoplayOffer>& offer, Panel::PanelType tab, int cell) {
    return offer && offer->tab == tab && offer->cell == cell;
}

bool pressesUpgrade(const std::optional<AutoplayOffer>& offer, UpgradeCell cell) {
    return presses(offer, Panel::PanelType::Upgrades, static_cast<int>(cell));
}

// Lets the strategy watch a minute of play per look in which production (and the hammers)
// stood still for the given shares of the time.
void watchJam(PaybackStrategy& strategy, ShopView& shop, double productionShare, double hammersShare) {
    // The counters are running totals: a share of 0.6 adds 36 stopped seconds per 60, 360 of 600
    // in the end. The offers are dropped and the bank stays as it was.
    for (int minute = 0; minute < 10; ++minute) {
        shop.gameSeconds += 60.0;
        shop.productionStoppedSeconds += 60.0 * productionShare;
        shop.hammersStoppedSeconds += 60.0 * hammersShare;
        strategy.nextPurchase(shop);
    }
}

TEST(PaybackStrategyTest, SavesUpForAnUnlockThatPaysBackSoonerThanSmallLevelsAndBuysItOnceTheBankPays) {
    PaybackStrategy strategy;
    EXPECT_FALSE(strategy.nextPurchase(firstFactory(100.0, 5.0))) << "the level it could buy would delay the unlock";
    EXPECT_TRUE(presses(strategy.nextPurchase(firstFactory(640.0, 5.0)), Panel::PanelType::Balls, 1));
}

TEST(PaybackStrategyTest, BuysASmallLevelWhenTheNextUnlockIsFarOff) {
    PaybackStrategy strategy;
    ShopView shop = firstFactory(100.0, 5.0);
    // At 5 a second a price of 1e9 takes 2e8 seconds to save, so waiting no longer beats the level
    // at 25.7.
    shop.generators[1].cost = 1e9;
    for (ShopView::Upgrade& upgrade : shop.upgrades) {
        upgrade.cost = 1e9;
    }
    EXPECT_TRUE(presses(strategy.nextPurchase(shop), Panel::PanelType::Balls, 0));
}

TEST(PaybackStrategyTest, UpgradesTheMachineThatStopsProduction) {
    struct Case {
        const char* jam;
        double productionShare;
        double hammersShare;
        std::vector<UpgradeCell> machine;
    };
    // The hammers' share tells the cases apart: production standing still while they run points to
    // the hammers, both standing still together to the grinders.
    const std::vector<Case> cases{
        {"the hammers fall behind", 0.6, 0.0, {UpgradeCell::hammerSpeed, UpgradeCell::hammerHeight}},
        {"the grinders fall behind",
         0.6,
         0.6,
         {UpgradeCell::grinderSpeed, UpgradeCell::teethCount, UpgradeCell::teethSize, UpgradeCell::grinderSize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jam);
        PaybackStrategy strategy;
        ShopView shop = firstFactory(5000.0, 50.0);
        // Takes the generators out of the choice, leaving upgrades at 1000 that the bank of 5000
        // can pay.
        shop.generators[0].cost = 1e9;
        shop.generators[1].cost = 1e9;
        watchJam(strategy, shop, c.productionShare, c.hammersShare);
        EXPECT_NEAR(strategy.productionStoppedShare(), c.productionShare, 0.01);
        const std::optional<AutoplayOffer> offer = strategy.nextPurchase(shop);
        EXPECT_TRUE(std::any_of(c.machine.begin(), c.machine.end(),
                                [&offer](UpgradeCell cell) { return pressesUpgrade(offer, cell); }))
            << (offer ? offer->cell : -1);
    }
}

TEST(PaybackStrategyTest, WithoutAJamNoMachineUpgradeIsBoughtAndAtTheTopLevelNothingIs) {
    PaybackStrategy strategy;
    ShopView shop = firstFactory(1e6, 50.0);
    // What remains are machine upgrades at 1000, well within the bank, so it is the missing jam
    // that must hold them back.
    for (int i = 0; i < ShopView::generatorCount; ++i) {
        shop.generators[static_cast<std::size_t>(i)].atMaxLevel = true;
    }
    shop.upgrade(UpgradeCell::production).atMaxLevel = true;
    watchJam(strategy, shop, 0.0, 0.0);
    EXPECT_FALSE(strategy.nextPurchase(shop));
}

TEST(PaybackStrategyTest, WithoutIncomeItBuysTheCheapest) {
    PaybackStrategy strategy;
    // With no income there is no payback to compare; the same bank at 5 a second made the strategy
    // wait in the first test.
    EXPECT_TRUE(presses(strategy.nextPurchase(firstFactory(100.0, 0.0)), Panel::PanelType::Balls, 0));
}

TEST(CheapestFirstStrategyTest, BuysTheCheapestThingTheBankPaysForThatIsNotAtItsTopLevel) {
    CheapestFirstStrategy strategy;
    ShopView shop = firstFactory(2000.0, 5.0);
    EXPECT_TRUE(presses(strategy.nextPurchase(shop), Panel::PanelType::Balls, 0));
    shop.generators[0].atMaxLevel = true;
    EXPECT_TRUE(presses(strategy.nextPurchase(shop), Panel::PanelType::Balls, 1));
    // The second generator is now beyond the bank of 2000, which leaves the upgrades, where 900
    // beats the others' 1000.
    shop.generators[1].cost = 5000.0;
    shop.upgrade(UpgradeCell::gravity).cost = 900.0;
    EXPECT_TRUE(pressesUpgrade(strategy.nextPurchase(shop), UpgradeCell::gravity));
    shop.bank = 10.0;
    EXPECT_FALSE(strategy.nextPurchase(shop));
}

} // namespace
