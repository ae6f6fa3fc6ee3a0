#include "model/Brain.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/PipeSpawner.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <cmath>
#include <set>

namespace {

class FactoryFlowTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        stopGenerators();
    }
    FlowControl::Bands bands() const { return game->flow().bands(); }

    // Holds the teeth still, puts the left grinder's first tooth at a path fraction and a
    // ball of the given type against its outer face, and runs a few frames.
    void touchStandingTooth(Ball::BallType type, float fraction) {
        game->speed().speedOfWorld = 0.0f;
        const Grinder& grinder = *game->layout().grinders[0];
        Tooth& tooth = *grinder.teeth[0];
        tooth.currentIndex = fraction;
        frames(2);
        const auto k = static_cast<std::size_t>(fraction * static_cast<float>(grinder.pathPoints.size() - 1));
        const float angle = grinder.pathAngles[k] * 3.1415927f / 180.0f;
        const Vector2 outward{std::sin(angle), std::cos(angle)};
        const Vector3 at = tooth.transform().position();
        const Vector2 ball = at.xy() + outward * (game->radiuses[static_cast<std::size_t>(type)] + 0.1f);
        dropBall(type, ball.x, ball.y);
        frames(3);
    }
    void clearBalls() {
        for (Ball* ball : scene->findObjectsOfType<Ball>()) {
            ball->gameObject().destroy();
        }
        game->stats().groundByTeeth = 0;
        frames(1);
    }
};

TEST_F(FactoryFlowTest, ALargeBallDroppedAboveTheHammersEndsAsMediumBallsBelowThem) {
    dropBall(Ball::BallType::Large, 16.0f, bands().hammerTop + 10.0f);
    std::set<std::uint64_t> mediumBelow;
    for (int frame = 0; frame < 60 * 20 && mediumBelow.size() < 3; ++frame) {
        frames(1);
        for (Ball* ball : balls(Ball::BallType::Medium)) {
            if (ball->position().y < bands().hammerBottom) {
                mediumBelow.insert(ball->gameObject().id());
            }
        }
    }
    EXPECT_EQ(game->stats().crushedAtHammers, 1);
    EXPECT_EQ(mediumBelow.size(), 3u);
    EXPECT_TRUE(balls(Ball::BallType::Large).empty());
}

TEST_F(FactoryFlowTest, AToothGrindsMediumBallsFromPathFraction041OnAndNothingElse) {
    struct Case {
        Ball::BallType type;
        float fraction;
        bool ground;
    };
    const Case cases[] = {{Ball::BallType::Medium, 0.40f, false},
                          {Ball::BallType::Medium, 0.41f, true},
                          {Ball::BallType::Medium, 0.75f, true},
                          {Ball::BallType::Small, 0.75f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.fraction);
        touchStandingTooth(c.type, c.fraction);
        const std::size_t smallBalls = c.type == Ball::BallType::Small ? 1u : 0u;
        EXPECT_EQ(balls(Ball::BallType::Small).size(), c.ground ? 3u : smallBalls);
        EXPECT_EQ(balls(Ball::BallType::Medium).size(), !c.ground && c.type == Ball::BallType::Medium ? 1u : 0u);
        EXPECT_EQ(game->stats().groundByTeeth, c.ground ? 1 : 0);
        clearBalls();
    }
}

TEST_F(FactoryFlowTest, ABallLeavingThroughTheFunnelPaysItsGeneratorExactlyOnce) {
    const double value = Brain::sourceArray[0]->getCollectValue();
    const double before = Brain::world.getCashValue();
    const float funnelY = game->layout().funnel->transform().position().y;
    Ball& ball = dropBall(Ball::BallType::Small, 16.0f, funnelY - 3.0f);
    // Checked twice before the engine removes the ball.
    game->flow().performChecks(game->currentTime);
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(ball.Destroyed);
    EXPECT_DOUBLE_EQ(Brain::world.getCashValue() - before, value);

    dropBall(Ball::BallType::Small, 16.0f, funnelY + 12.0f);
    seconds(3.0);
    EXPECT_DOUBLE_EQ(Brain::world.getCashValue() - before, 2.0 * value);
    EXPECT_EQ(game->stats().exited, 2);
    EXPECT_EQ(scene->findObjectsOfType<Ball>().size(), 0u);
}

TEST_F(FactoryFlowTest, BallsBesideAHammerInItsBandAreRetiredAsStuck) {
    // A hammer tall enough for a large ball to lie beside it within its height.
    SaveData::gameState.heightLevel_Hammer = 20;
    for (Hammer* hammer : game->layout().hammers) {
        hammer->setHeightLevel();
    }
    const FlowControl::Bands band = bands();
    const float middle = (band.hammerTop + band.hammerBottom) / 2.0f;
    ASSERT_GT(band.hammerTop - band.hammerBottom, 2.88f);
    struct Case {
        const char* where;
        float x;
        float y;
        bool stuck;
    };
    const Case cases[] = {
        {"behind the left hammer", band.leftInnerEdge - 2.0f, middle, true},
        {"behind the right hammer", band.rightInnerEdge + 2.0f, middle, true},
        {"between the hammers", 16.0f, middle, false},
        {"above the band", band.leftInnerEdge - 2.0f, band.hammerTop + 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::int64_t before = game->stats().retiredStuck;
        Ball& ball = dropBall(Ball::BallType::Large, c.x, c.y);
        // One ball in sixteen is tested, so sixteen passes test this one.
        for (int pass = 0; pass < 16; ++pass) {
            game->flow().performChecks(game->currentTime);
            game->flow().ballsAtHammer.clear();
        }
        EXPECT_EQ(game->stats().retiredStuck - before, c.stuck ? 1 : 0);
        EXPECT_EQ(ball.gameObject().isDestroyed(), c.stuck);
        ball.gameObject().destroy();
        frames(1);
    }
}

TEST_F(FactoryFlowTest, ALargeBallBelowTheHammerBandIsBrokenAndALuckyOneJustDisappears) {
    const float below = bands().bandBottom - 1.0f;
    Ball& ordinary = dropBall(Ball::BallType::Large, 16.0f, below);
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(ordinary.gameObject().isDestroyed());
    EXPECT_EQ(balls(Ball::BallType::Medium).size(), 3u);

    Ball& lucky = dropBall(Ball::BallType::Large, 16.0f, below);
    lucky.Level = -1;
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(lucky.gameObject().isDestroyed());
    EXPECT_EQ(balls(Ball::BallType::Medium).size(), 3u);
}

} // namespace
