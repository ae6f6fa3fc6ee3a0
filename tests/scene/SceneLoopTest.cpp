/*
 * Runs the whole game without a window, stepping it through simulated frames and seconds, and
 * checks what the model, the scene and the save file look like afterwards. Purchases go through
 * the game object, which changes the model and the machines together, so the expectations read the
 * machines' sizes, rates and positions as well as the bank. Model and save data are reached
 * through static accessors such as Brain::world() and SaveData::gameState(), so tests set them up
 * directly and then let the scene run. The last fixture prepares a save before the game starts to
 * check that loading comes before building.
 */
#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "platform/scene/Camera.h"
#include "run/Autoplayer.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/PipeSpawner.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <cmath>
#include <filesystem>

namespace {

using SceneLoopTest = HeadlessGame;

float cameraY(const Scene& scene) { return scene.mainCamera()->gameObject().transform().position().y; }

TEST_F(SceneLoopTest, TheGameIsSavedInTheFirstFrameAndThenEvery300SecondsWhenNothingChanges) {
    const std::filesystem::path save = SaveData().savePath();
    // The save may still be on its way to disk when the frame ends, so the test waits before each
    // look at the file.
    game->saveData.waitUntilWritten();
    EXPECT_TRUE(std::filesystem::exists(save));
    stopGenerators();
    frames(1);
    game->saveData.waitUntilWritten();
    // With the first save deleted, a file found later can come only from a new save. The check at
    // 299 seconds finds none, and 1.5 seconds more carries the clock past 300.
    std::filesystem::remove(save);
    seconds(299.0);
    game->saveData.waitUntilWritten();
    EXPECT_FALSE(std::filesystem::exists(save));
    seconds(1.5);
    game->saveData.waitUntilWritten();
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(SceneLoopTest, TheCameraStartsNearTheBottomAndGlidesToANewlyUnlockedGeneratorIn13Frames) {
    EXPECT_NEAR(cameraY(*scene), -338.096f, 1e-3f);
    Brain::world().setBank(1e12);
    struct Case {
        int generator;
        bool glides;
    };
    // The bottom edge of generator 1's box: its centre at -259.68 + 22.4, less half its 8.64 height.
    constexpr float boxBottom = -241.6f;
    // Generator 1 is unlocked by the first purchase only.
    for (const Case c : {Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE(c.glides);
        const float before = cameraY(*scene);
        ASSERT_TRUE(game->buyBall(c.generator));
        int framesToArrive = 0;
        // The limit of 30 frames ends the loop if the camera never arrives, so a failure shows as
        // a wrong frame count rather than a hang.
        while (std::fabs(cameraY(*scene) - boxBottom) > 1e-3f && framesToArrive < 30) {
            frames(1);
            ++framesToArrive;
        }
        if (c.glides) {
            EXPECT_EQ(framesToArrive, 13);
        } else {
            EXPECT_FLOAT_EQ(cameraY(*scene), before);
        }
    }
    EXPECT_FALSE(game->buyBall(12)) << "the prestige slot is not a generator";
}

TEST_F(SceneLoopTest, UpgradeActionsBuyAndApplyTheirEffectToTheMachines) {
    Brain::world().setBank(1e12);
    const Hammer& hammer = *game->layout().hammers[0];
    // Hammer height 32 x 0.05 x 3 at level 1, x 3.25 at level 2; the bottom edge stays.
    EXPECT_NEAR(hammer.height(), 4.8f, 1e-4f);
    game->increaseHammerHeight();
    EXPECT_NEAR(hammer.height(), 5.2f, 1e-4f);
    // The machine grows upwards: at height 5.2 the centre must be at -320.6, since -320.6 - 2.6 =
    // -323.2.
    EXPECT_NEAR(hammer.transform().position().y - hammer.height() / 2.0f, -323.2f, 1e-3f);

    // Grinder diameter 32 x 0.042 x 10 at level 1, x 10.3 at level 2.
    EXPECT_NEAR(Grinder::grinderHeight(), 13.44f, 1e-4f);
    game->increaseGrinderSize();
    EXPECT_NEAR(Grinder::grinderHeight(), 13.8432f, 1e-4f);
    EXPECT_EQ(game->layout().grinders[0]->pathPoints.size(), 450u);

    // Two teeth at level 1, three at level 2.
    game->increaseGrinderTeethCount();
    int active = 0;
    // The list also holds teeth that are switched off, so its size says nothing; the active flags
    // are counted instead.
    for (const Tooth* tooth : game->layout().grinders[1]->teeth) {
        active += tooth->active ? 1 : 0;
    }
    EXPECT_EQ(active, 3);

    EXPECT_NEAR(scene->physics().gravity().y, -11.025f, 1e-3f);
    game->increaseGravity();
    EXPECT_NEAR(scene->physics().gravity().y, -14.2676f, 1e-3f);

    // A production period of 5 s at level 1, 5 x 2^-0.725 at level 2.
    ASSERT_TRUE(game->buyBall(0));
    EXPECT_DOUBLE_EQ(game->layout().pipes[0]->spawnRate, 5.0);
    game->increaseProduction();
    EXPECT_NEAR(game->layout().pipes[0]->spawnRate, 3.024985, 1e-5);
    EXPECT_EQ(game->layout().pipes[1]->spawnRate, 0.0) << "locked generators stay idle";
}

TEST_F(SceneLoopTest, TheAutoplayerGathersTheCashAndBuysUntilNothingIsAffordable) {
    Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*scene, input);
    // The money is put in as ungathered cash, not in the bank, so the autoplayer has to gather it
    // before it can buy anything.
    SaveData::gameState().cash = 5000.0;
    seconds(Autoplayer::secondsBetweenTurns + 12.0);
    EXPECT_DOUBLE_EQ(Brain::world().cash(), 0.0);
    EXPECT_GT(player.purchases, 1);
    EXPECT_GT(Brain::sourceArray()[0]->ballLevel(), 1);
    EXPECT_GT(game->layout().pipes[0]->spawnRate, 0.0) << "bought through the scene, so the spawner runs";
    // The bank is read once, after the buying has stopped. A generator costing exactly this much
    // would still be affordable, hence the strict comparison below.
    const double bank = Brain::world().bank();
    for (int i = 0; i < 12; ++i) {
        EXPECT_GT(Brain::sourceArray()[static_cast<std::size_t>(i)]->getCostValue(), bank) << i;
    }
    EXPECT_FALSE(Brain::hammer().canBuy(Components::hammer::type::speed));
    EXPECT_FALSE(Brain::grinder().canBuy(Components::grinder::type::speed));
    EXPECT_FALSE(Brain::world().canBuy(Components::world::type::ballPeriod));
}

TEST_F(SceneLoopTest, TheAutoplayerSwipesToThePrestigeCellAndConfirmsAPrestigeFirst) {
    Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*scene, input);
    // Half as much again as the prestige costs makes it affordable from the first turn. The level
    // is noted before time runs, because the prestige raises it.
    SaveData::gameState().bank = Brain::prestige().getPrestigeCost() * 1.5;
    const int level = SaveData::gameState().prestigeLevel;
    seconds(Autoplayer::secondsBetweenTurns + 10.0);
    EXPECT_EQ(player.prestiges, 1);
    EXPECT_EQ(SaveData::gameState().prestigeLevel, level + 1);
    EXPECT_GT(player.purchases, 0) << "and goes on shopping with the fresh start's bank";
}

class LoadedSceneTest : public HeadlessGame {
protected:
    // Writes a save with known values and then resets the state in memory. The order matters:
    // after the reset, the bank and hammer level the test finds can have come only from the file.
    void beforeStart() override {
        SaveData::gameState().bank = 12345.0;
        SaveData::gameState().heightLevel_Hammer = 10;
        SaveData().Save();
        SaveData::gameState() = GameState{};
    }
};

// A hammer built from a fresh state would be 4.8 high, as in the upgrade test, so 8.4 shows that
// the stored level was in place when the factory was built.
TEST_F(LoadedSceneTest, TheSaveIsLoadedBeforeTheFactoryIsBuilt) {
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 12345.0);
    // 32 x 0.05 x (9 x 0.25 + 3) at height level 10.
    EXPECT_NEAR(game->layout().hammers[0]->height(), 8.4f, 1e-4f);
}

} // namespace
