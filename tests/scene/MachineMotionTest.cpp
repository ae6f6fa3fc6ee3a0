#include "platform/physics/PhysicsWorld.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <cmath>
#include <cstdint>

namespace {

using MachineMotionTest = HeadlessGame;

constexpr double physicsStep = 0.02;

// The pose the path gives a tooth at its present fraction.
void expectOnItsPath(const Tooth& tooth) {
    const Grinder& grinder = *tooth.grinder;
    const std::size_t last = grinder.pathPoints.size() - 1;
    const auto k = static_cast<std::size_t>(static_cast<float>(last) * tooth.currentIndex);
    const Vector3 at = tooth.transform().position();
    EXPECT_NEAR(at.x, grinder.pathPoints[k].x, 1e-3f);
    EXPECT_NEAR(at.y, grinder.pathPoints[k].y, 1e-3f);
    const float rotation = 360.0f - grinder.pathAngles[k] - 90.0f;
    EXPECT_NEAR(std::remainder(tooth.transform().rotation() - rotation, 360.0f), 0.0f, 1e-2f);
}

void expectOnTheInnerFace(const Hammer& hammer, const HammerTeeth& teeth) {
    const Vector3 at = hammer.transform().position();
    const float face = hammer.Side == GameScene::Side::Left ? at.x + hammer.width() / 2.0f : at.x - hammer.width() / 2.0f;
    EXPECT_NEAR(teeth.transform().position().x, face, 1e-3f);
    EXPECT_NEAR(teeth.transform().position().y, at.y, 1e-3f);
}

// The solver carries the machines to the poses their strokes and paths give them at the end of
// every step; nothing is put in place by hand but a tooth going back from the end of its path to
// its start.
TEST_F(MachineMotionTest, TeethAndHammerTeethEndEveryStepWhereTheRulesPutThemAndJumpOnlyBackToThePathsStart) {
    stopGenerators();
    const FactoryLayout& layout = game->layout();
    loop->step(1, physicsStep);
    const std::uint64_t teleportsBefore = scene->physics().teleportCount();
    std::uint64_t returns = 0;
    for (int step = 0; step < 600; ++step) {
        std::vector<float> fractions;
        for (const Grinder* grinder : layout.grinders) {
            for (const Tooth* tooth : grinder->teeth) {
                fractions.push_back(tooth->currentIndex);
            }
        }
        loop->step(1, physicsStep);
        std::size_t i = 0;
        for (const Grinder* grinder : layout.grinders) {
            for (const Tooth* tooth : grinder->teeth) {
                if (tooth->active) {
                    SCOPED_TRACE(testing::Message() << "step " << step << ", fraction " << tooth->currentIndex);
                    expectOnItsPath(*tooth);
                    returns += tooth->currentIndex < fractions[i] ? 1 : 0;
                }
                ++i;
            }
        }
        for (std::size_t side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", hammer " << side);
            expectOnTheInnerFace(*layout.hammers[side], *layout.hammerTeeth[side]);
        }
    }
    EXPECT_GT(returns, 0u);
    EXPECT_EQ(scene->physics().teleportCount() - teleportsBefore, returns);
}

} // namespace
