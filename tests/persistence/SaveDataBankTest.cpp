#include "support/ModelTest.h"
#include "support/TemporaryDirectory.h"

#include "persistence/SaveData.h"
#include "platform/Platform.h"

namespace {

class SaveDataBankTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Platform::setDataDirectory(directory.path());
    }
    TemporaryDirectory directory;
};

TEST_F(SaveDataBankTest, ASaveHoldsTheBankAnimationsPendingTicks) {
    Brain::world.addToBank(1000);
    Brain::world.stopUpdate = true;
    runTicks(1.0);
    ASSERT_EQ(Brain::world.bank(), 300);

    SaveData saveData;
    saveData.Save();
    EXPECT_EQ(Brain::world.bank(), 1200);
    EXPECT_EQ(bankTimer->iterations, 0);

    SaveData::gameState = GameState{};
    saveData.Load();
    EXPECT_EQ(Brain::world.bank(), 1200);
}

} // namespace
