#include "support/ModelTest.h"

#include "persistence/SaveData.h"

namespace {

using SaveDataBankTest = ModelTest;

TEST_F(SaveDataBankTest, ASaveHoldsTheBankAnimationsPendingTicksAndTheCashOfTheRunningSecond) {
    Brain::world().addToBank(1000);
    Brain::world().stopUpdate = true;
    runTicks(1.0);
    ASSERT_EQ(Brain::world().bank(), 300);
    Brain::world().tempCash = 25;

    SaveData saveData;
    saveData.Save();
    // The animation and the running second go on as they were; only the save is credited.
    EXPECT_EQ(Brain::world().bank(), 300);
    EXPECT_EQ(bankTimer->iterations, 9);
    EXPECT_EQ(Brain::world().cash(), 0);

    SaveData::gameState() = GameState{};
    saveData.Load();
    EXPECT_EQ(Brain::world().bank(), 1200);
    EXPECT_EQ(Brain::world().cash(), 25);
}

} // namespace
