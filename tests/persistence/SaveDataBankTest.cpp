#include "support/ModelTest.h"

#include "persistence/SaveData.h"

namespace {

using SaveDataBankTest = ModelTest;

TEST_F(SaveDataBankTest, ASaveHoldsTheBankAnimationsPendingTicks) {
    Brain::world().addToBank(1000);
    Brain::world().stopUpdate = true;
    runTicks(1.0);
    ASSERT_EQ(Brain::world().bank(), 300);

    SaveData saveData;
    saveData.Save();
    EXPECT_EQ(Brain::world().bank(), 1200);
    EXPECT_EQ(bankTimer->iterations, 0);

    SaveData::gameState() = GameState{};
    saveData.Load();
    EXPECT_EQ(Brain::world().bank(), 1200);
}

} // namespace
