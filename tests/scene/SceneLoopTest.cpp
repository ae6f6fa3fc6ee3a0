#include "model/Brain.h"
#include "platform/scene/Camera.h"
#include "scene/Autoplayer.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <filesystem>

namespace {

using SceneLoopTest = HeadlessGame;

float cameraY(const Scene& scene) { return scene.mainCamera()->gameObject().transform().position().y; }

TEST_F(SceneLoopTest, TheGameIsSavedInTheFirstFrameAndThenEvery300Seconds) {
    const std::filesystem::path save = SaveData().savePath();
    EXPECT_TRUE(std::filesystem::exists(save));
    std::filesystem::remove(save);
    seconds(299.0);
    EXPECT_FALSE(std::filesystem::exists(save));
    seconds(1.5);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(SceneLoopTest, TheCameraStartsNearTheBottomAndGlidesToANewlyUnlockedGeneratorIn13Frames) {
    EXPECT_NEAR(cameraY(*scene), -338.096f, 1e-3f);
    Brain::world().setBank(1e12);
    struct Case {
        int generator;
        bool glides;
    };
    // Generator 1 is unlocked by the first purchase only.
    for (const Case c : {Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE(c.glides);
        const float before = cameraY(*scene);
        ASSERT_TRUE(game->buyBall(c.generator));
        const GameObject& box = game->layout().pipes[static_cast<std::size_t>(c.generator)]->gameObject();
        const float target = box.transform().position().y - SceneGeometry::renderedSize(box).y / 2.0f;
        int framesToArrive = 0;
        while (cameraY(*scene) != target && framesToArrive < 30) {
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
    const float hammerHeight = game->layout().hammers[0]->height();
    const float hammerBottom = game->layout().hammers[0]->transform().position().y - hammerHeight / 2.0f;
    game->increaseHammerHeight();
    const Hammer& hammer = *game->layout().hammers[0];
    EXPECT_GT(hammer.height(), hammerHeight);
    EXPECT_NEAR(hammer.transform().position().y - hammer.height() / 2.0f, hammerBottom, 1e-4f);

    const float grinderSize = Grinder::grinderHeight();
    game->increaseGrinderSize();
    EXPECT_GT(Grinder::grinderHeight(), grinderSize);
    EXPECT_EQ(game->layout().grinders[0]->pathPoints.size(), 450u);

    const int activeBefore = Brain::grinder().getTeethCount();
    game->increaseGrinderTeethCount();
    int active = 0;
    for (const Tooth* tooth : game->layout().grinders[1]->teeth) {
        active += tooth->active ? 1 : 0;
    }
    EXPECT_EQ(active, std::max(2, activeBefore + 1));

    const Vector2 gravity = scene->physics().gravity();
    game->increaseGravity();
    EXPECT_LT(scene->physics().gravity().y, gravity.y);

    ASSERT_TRUE(game->buyBall(0));
    const double period = game->layout().pipes[0]->spawnRate;
    game->increaseProduction();
    EXPECT_LT(game->layout().pipes[0]->spawnRate, period);
    EXPECT_EQ(game->layout().pipes[1]->spawnRate, 0.0) << "locked generators stay idle";
}

TEST_F(SceneLoopTest, TheAutoplayerGathersTheCashAndBuysUntilNothingIsAffordable) {
    Autoplayer& player = game->gameObject().addComponent<Autoplayer>(*game);
    SaveData::gameState().cash = 5000.0;
    seconds(Autoplayer::secondsBetweenTurns + 1.0);
    EXPECT_DOUBLE_EQ(Brain::world().cash(), 0.0);
    EXPECT_GT(player.purchases, 1);
    EXPECT_GT(Brain::sourceArray()[0]->ballLevel(), 1);
    EXPECT_GT(game->layout().pipes[0]->spawnRate, 0.0) << "bought through the scene, so the spawner runs";
    const double bank = Brain::world().bank();
    for (int i = 0; i < 12; ++i) {
        EXPECT_GT(Brain::sourceArray()[static_cast<std::size_t>(i)]->getCostValue(), bank) << i;
    }
    EXPECT_FALSE(Brain::hammer().canBuy(Components::hammer::type::speed));
    EXPECT_FALSE(Brain::grinder().canBuy(Components::grinder::type::speed));
    EXPECT_FALSE(Brain::world().canBuy(Components::world::type::ballPeriod));
}

class LoadedSceneTest : public HeadlessGame {
protected:
    void beforeStart() override {
        SaveData::gameState().bank = 12345.0;
        SaveData::gameState().heightLevel_Hammer = 10;
        SaveData().Save();
        SaveData::gameState() = GameState{};
    }
};

TEST_F(LoadedSceneTest, TheSaveIsLoadedBeforeTheFactoryIsBuilt) {
    EXPECT_DOUBLE_EQ(Brain::world().bank(), 12345.0);
    EXPECT_NEAR(game->layout().hammers[0]->height(), 32.0f * 0.05f * Brain::hammer().getHeightMultiple(), 1e-4f);
    EXPECT_GT(Brain::hammer().getHeightMultiple(), 1.0f);
}

} // namespace
