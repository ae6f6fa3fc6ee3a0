/*
 * Checks the numbers the factory is built from: where generators, hammers, filter blocks and
 * grinders stand, and how many teeth the grinders run. The fixture starts a whole game without a
 * window, and the tests read the layout it built instead of building machines themselves. Grinder
 * levels come from the shared save state, so a test that changes them must have the machines
 * rebuilt, or the teeth reset, before it looks at the result.
 */
#include "persistence/SaveData.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/PipeSpawner.h"
#include "scene/SceneGeometry.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <cmath>

namespace {

using FactoryLayoutTest = HeadlessGame;

// Looks at root objects only, so a child with the same name is not counted. Roots already marked
// as destroyed are passed over.
int countObjectsNamed(const Scene& scene, const std::string& name) {
    int count = 0;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        count += scene.root(i).name() == name && !scene.root(i).isDestroyed() ? 1 : 0;
    }
    return count;
}

TEST_F(FactoryLayoutTest, GeneratorsStandOnAlternateWallsAtTheirHeights) {
    const FactoryLayout& layout = game->layout();
    EXPECT_FLOAT_EQ(GameScene::worldHeight(), 361.6f);
    // Asserted, not just expected, because the loop below indexes twelve pipes and would read past
    // the end of a shorter list.
    ASSERT_EQ(layout.pipes.size(), 12u);
    EXPECT_NEAR(layout.realBoxWidth, 4.6656f, 1e-4f);
    EXPECT_NEAR(layout.realBoxHeight, 8.64f, 1e-4f);
    EXPECT_NEAR(layout.realRampWidth, 17.6f, 1e-4f);
    EXPECT_NEAR(layout.generatorBottom, -284.768f, 1e-3f);
    EXPECT_EQ(countObjectsNamed(*scene, "Ramp"), 12);
    for (int id = 0; id < 12; ++id) {
        const PipeSpawner& pipe = *layout.pipes[static_cast<std::size_t>(id)];
        SCOPED_TRACE(id);
        EXPECT_EQ(pipe.generatorID, id);
        const Vector3 at = pipe.transform().position();
        EXPECT_NEAR(at.y, -259.68f + 22.4f * static_cast<float>(id), 1e-3f);
        // Even ids stand on the left wall and odd ones on the right, each box half its width in
        // from its wall: x is 2.3328 on the left and 29.6672 on the right.
        const bool left = id % 2 == 0;
        EXPECT_EQ(pipe.Side, left ? GameScene::Side::Left : GameScene::Side::Right);
        EXPECT_NEAR(at.x, left ? 4.6656f / 2.0f : 32.0f - 4.6656f / 2.0f, 1e-4f);
        EXPECT_EQ(pipe.transform().localScale().x < 0.0f, !left) << "right-wall boxes are mirrored";
    }
    // One past the last pipe, id 12 still follows the same spacing: -259.68 + 12 * 22.4 = 9.12.
    EXPECT_NEAR(layout.generatorY(12), 9.12f, 1e-3f);
}

TEST_F(FactoryLayoutTest, HammersCloseMirroredAboutTheMiddleOverASevenBlockGrate) {
    const FactoryLayout& layout = game->layout();
    const Hammer& left = *layout.hammers[0];
    const Hammer& right = *layout.hammers[1];
    // The left hammer closes by moving right, so its closed x is the larger end of the stroke; for
    // the right hammer it is the smaller. Taking max and min works whichever field holds which
    // end.
    const float leftClosed = std::max(left.xposMin, left.xposMax);
    const float rightClosed = std::min(right.xposMin, right.xposMax);
    // Closed positions that add up to the world's width of 32 lie equally far from the middle at
    // 16.
    EXPECT_NEAR(leftClosed + rightClosed, 32.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(left.xposMax - left.xposMin), 10.4f, 1e-4f);
    const float h = left.height();
    EXPECT_NEAR(left.transform().position().y - h / 2.0f, -323.2f, 1e-3f) << "38.4 above the factory's bottom";
    // The closed teeth tips leave 1.6 large radii between them.
    const float tipGap = (rightClosed - right.width() / 2.0f - 0.09f * h) - (leftClosed + left.width() / 2.0f + 0.09f * h);
    EXPECT_NEAR(tipGap, 4.608f, 1e-3f);
    EXPECT_EQ(countObjectsNamed(*scene, "Filter"), 7);
    EXPECT_NEAR(Hammer::filterBlockSize(), 0.8685712f, 1e-5f);
}

TEST_F(FactoryLayoutTest, GrinderPathsHave450PointsAtEverySizeAndTwoTeethAtLeast) {
    using grinderType = Components::grinder::type;
    struct Case {
        int size;
        int teethSize;
        int teethCount;
        int activeTeeth;
    };
    // Counts 0 and 1 both give two teeth; above that a grinder runs one more than its level, so 3
    // gives 4 and 20 gives 21.
    const Case cases[] = {{1, 1, 0, 2}, {1, 1, 1, 2}, {5, 4, 3, 4}, {21, 13, 20, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SaveData::gameState().sizeLevel_Grinder = c.size;
        SaveData::gameState().teethSizeLevel_Grinder = c.teethSize;
        SaveData::gameState().teethCountLevel_Grinder = c.teethCount;
        // The levels take effect on the grinders through this rebuild, and the loop asks the
        // layout for them afresh afterwards.
        game->rebuildMachines();
        for (Grinder* grinder : game->layout().grinders) {
            EXPECT_EQ(grinder->pathPoints.size(), 450u);
            EXPECT_EQ(grinder->pathAngles.size(), 450u);
            EXPECT_EQ(grinder->teeth.size(), 21u) << "enough for the teeth of the highest level";
            int active = 0;
            for (const Tooth* tooth : grinder->teeth) {
                active += tooth->active ? 1 : 0;
            }
            EXPECT_EQ(active, c.activeTeeth);
        }
        EXPECT_EQ(Brain::grinder().getLevel(grinderType::size), c.size);
    }
}

TEST_F(FactoryLayoutTest, TwoTeethStartHalfASpacingApartBetweenTheGrinders) {
    SaveData::gameState().teethCountLevel_Grinder = 1;
    for (Grinder* grinder : game->layout().grinders) {
        grinder->ResetTeeth();
    }
    const auto& left = game->layout().grinders[0]->teeth;
    const auto& right = game->layout().grinders[1]->teeth;
    EXPECT_FLOAT_EQ(left[0]->currentIndex, 0.0f);
    EXPECT_FLOAT_EQ(left[1]->currentIndex, 0.5f);
    // Two teeth on one path are 0.5 apart, so the right grinder is shifted by half of that, 0.25.
    EXPECT_FLOAT_EQ(right[0]->currentIndex, 0.25f);
    EXPECT_FLOAT_EQ(right[1]->currentIndex, 0.75f);
}

} // namespace
