/*
 * Drops balls into a headless factory and checks what becomes of them at the hammers, the grinder
 * teeth and the funnel, along with the timing and position of the hammers themselves. Some tests
 * let frames run so that physics carries the balls; others call performChecks directly, which
 * judges a ball where it was placed before it can fall. Results are read from the game's
 * statistics, the balls left in the scene and the cash value. The statistics keep counting within
 * a test, so repeated cases compare differences or reset them.
 */
#include "model/Brain.h"
#include "persistence/SaveData.h"
#include "scene/Grinder.h"
#include "scene/Hammer.h"
#include "scene/HammerTeeth.h"
#include "scene/PipeSpawner.h"
#include "scene/Tooth.h"
#include "support/HeadlessGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

class FactoryFlowTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        // With the generators stopped, the only balls are those a test drops, so the tests can
        // expect exact counts.
        stopGenerators();
    }
    FlowControl::Bands bands() const { return game->flow().bands(); }

    // Holds the teeth still, puts the left grinder's first tooth at a path fraction and a
    // ball of the given type against its outer face, and runs a few frames.
    void touchStandingTooth(Ball::BallType type, float fraction) {
        // At speed 0 the tooth keeps the path fraction it is given below; otherwise it would move
        // on before the ball touches it.
        game->speed().speedOfWorld = 0.0f;
        const Grinder& grinder = *game->layout().grinders[0];
        Tooth& tooth = *grinder.teeth[0];
        tooth.currentIndex = fraction;
        // The tooth's transform follows currentIndex only when frames run, and its position is
        // read further down.
        frames(2);
        // The fraction is scaled to the last index and cut to a whole one: with 101 points, 0.75
        // gives point 75.
        const auto k = static_cast<std::size_t>(fraction * static_cast<float>(grinder.pathPoints.size() - 1));
        const float angle = grinder.pathAngles[k] * std::numbers::pi_v<float> / 180.0f;
        // The path angle is measured from straight up: 0 degrees gives (0, 1) and 90 degrees gives
        // (1, 0).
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
        // Reset so that each case can expect a plain 1 or 0; the frame after it lets the scene
        // drop the destroyed balls before the next case counts them.
        game->stats().groundByTeeth = 0;
        frames(1);
    }
};

TEST_F(FactoryFlowTest, ALargeBallDroppedAboveTheHammersEndsAsMediumBallsBelowThem) {
    dropBall(Ball::BallType::Large, 16.0f, bands().hammerTop + 10.0f);
    // Holds ids and not a count, because a ball stays below the hammers for many frames and must
    // be counted once.
    std::set<std::uint64_t> mediumBelow;
    // Gives up after 1200 frames, so a ball that gets stuck fails the expectations below instead
    // of hanging the test.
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
    // The pair 0.40 and 0.41 encloses the fraction where grinding begins. The small ball at 0.75
    // shows that size matters even where a medium ball is ground.
    const Case cases[] = {{Ball::BallType::Medium, 0.40f, false},
                          {Ball::BallType::Medium, 0.41f, true},
                          {Ball::BallType::Medium, 0.75f, true},
                          {Ball::BallType::Small, 0.75f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.fraction);
        touchStandingTooth(c.type, c.fraction);
        const std::size_t smallBalls = c.type == Ball::BallType::Small ? 1u : 0u;
        // Grinding replaces one medium ball with three small ones. If nothing is ground, the
        // dropped ball must be the only one left, whichever type it is.
        EXPECT_EQ(balls(Ball::BallType::Small).size(), c.ground ? 3u : smallBalls);
        EXPECT_EQ(balls(Ball::BallType::Medium).size(), !c.ground && c.type == Ball::BallType::Medium ? 1u : 0u);
        EXPECT_EQ(game->stats().groundByTeeth, c.ground ? 1 : 0);
        clearBalls();
    }
}

TEST_F(FactoryFlowTest, ABallLeavingThroughTheFunnelPaysItsGeneratorExactlyOnce) {
    const double value = Brain::sourceArray()[0]->getCollectValue();
    const double before = Brain::world().getCashValue();
    const float funnelY = game->layout().funnel->transform().position().y;
    // Placed below the funnel already, so the first check finds it leaving without any physics.
    Ball& ball = dropBall(Ball::BallType::Small, 16.0f, funnelY - 3.0f);
    // Checked twice before the engine removes the ball.
    game->flow().performChecks(game->currentTime);
    // The first check marks the ball as destroyed, but it is still in the scene; the second must
    // not pay for it again.
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(ball.Destroyed);
    EXPECT_DOUBLE_EQ(Brain::world().getCashValue() - before, value);

    // This one falls through the funnel during ordinary frames, where checks run repeatedly. The
    // cash is still compared with the value from before the first ball, hence twice the value.
    dropBall(Ball::BallType::Small, 16.0f, funnelY + 12.0f);
    seconds(3.0);
    EXPECT_DOUBLE_EQ(Brain::world().getCashValue() - before, 2.0 * value);
    EXPECT_EQ(game->stats().exited, 2);
    EXPECT_EQ(scene->findObjectsOfType<Ball>().size(), 0u);
}

TEST_F(FactoryFlowTest, BallsBesideAHammerInItsBandAreRetiredAsStuck) {
    // A hammer tall enough for a large ball to lie beside it within its height.
    SaveData::gameState().heightLevel_Hammer = 20;
    for (Hammer* hammer : game->layout().hammers) {
        hammer->setHeightLevel();
    }
    // Read after the height level is applied, since the band follows the hammers' height.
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
            // Nothing in this loop calls checkContactsAtHammer, so the list is emptied by hand
            // between passes. No frame runs either, which keeps the ball at its spot for all
            // sixteen.
            game->flow().ballsAtHammer.clear();
        }
        EXPECT_EQ(game->stats().retiredStuck - before, c.stuck ? 1 : 0);
        EXPECT_EQ(ball.gameObject().isDestroyed(), c.stuck);
        // A retired ball is still held by the scene until the next frame, so the reference is
        // valid here in every case.
        ball.gameObject().destroy();
        frames(1);
    }
}

TEST_F(FactoryFlowTest, ALargeBallBelowTheHammerBandIsBrokenAndALuckyOneJustDisappears) {
    const float below = bands().bandBottom - 1.0f;
    Ball& ordinary = dropBall(Ball::BallType::Large, 16.0f, below);
    // A single pass is enough here, unlike the test for stuck balls beside a hammer.
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(ordinary.gameObject().isDestroyed());
    EXPECT_EQ(balls(Ball::BallType::Medium).size(), 3u);

    Ball& lucky = dropBall(Ball::BallType::Large, 16.0f, below);
    // A level of -1 is what makes a ball a lucky one.
    lucky.Level = -1;
    game->flow().performChecks(game->currentTime);
    EXPECT_TRUE(lucky.gameObject().isDestroyed());
    // These are still the three pieces of the ordinary ball; the lucky one added none.
    EXPECT_EQ(balls(Ball::BallType::Medium).size(), 3u);
}

TEST_F(FactoryFlowTest, TheRightHammerReportsEachFullCycleWhenFullyOpen) {
    Hammer& right = *game->layout().hammers[1];
    // The right hammer opens to the right, so its open end is the larger x whichever of the two
    // fields holds it.
    const float open = std::max(right.xposMin, right.xposMax);
    struct Case {
        float speedOfWorld;
        double cycleSeconds;
    };
    for (const Case c : {Case{1.0f, 6.0006}, Case{2.0f, 3.0003}}) {
        SCOPED_TRACE(c.speedOfWorld);
        game->speed().speedOfWorld = c.speedOfWorld;
        // No slowing down while the test runs.
        game->speed().lastTimeTapped = 1e9f;
        // The first report comes after a partial cycle that depends on where the hammer started,
        // so only the gaps between the three reports are checked.
        std::vector<double> raised;
        while (raised.size() < 3) {
            frames(1);
            if (right.shouldTestLuckyBallCollision) {
                // The flag stays up until someone takes it down; left up, it would be recorded
                // again in the next frame.
                right.shouldTestLuckyBallCollision = false;
                raised.push_back(static_cast<double>(scene->time().physicsStepCount()) * 0.02);
                EXPECT_NEAR(right.transform().position().x, open, 0.01f);
            }
        }
        // Strokes end on whole physics steps of 0.02 s.
        EXPECT_NEAR(raised[1] - raised[0], c.cycleSeconds, 0.041);
        EXPECT_NEAR(raised[2] - raised[1], c.cycleSeconds, 0.041);
    }
}

TEST_F(FactoryFlowTest, HammersAndTheirTeethKeepToTheStrokeUpToTheTopSpeedWithTheFullTapSpeedUp) {
    struct Case {
        int speedLevel;
        float speedOfWorld;
    };
    // At the top the stroke moves 2.08 units a step, beyond what the solver moves a body.
    for (const Case c : {Case{1, 1.0f}, Case{15, 2.0f}, Case{29, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.speedLevel << " at " << c.speedOfWorld);
        SaveData::gameState().speedLevel_Hammer = c.speedLevel;
        game->speed().speedOfWorld = c.speedOfWorld;
        game->speed().lastTimeTapped = 1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            frames(1);
            for (std::size_t side = 0; side < 2; ++side) {
                const Hammer& hammer = *game->layout().hammers[side];
                // The position is compared with the stroke computed from lerpTime, so a body that
                // lags behind its target fails in the very frame it happens.
                const float stroke = hammer.xposMin + (hammer.xposMax - hammer.xposMin) * hammer.lerpTime;
                ASSERT_NEAR(hammer.transform().position().x, stroke, 1e-3f) << "side " << side << ", frame " << frame;
                // The teeth sit on the inner face: half a width to the right of the left hammer's
                // centre and half a width to the left of the right one's.
                const float face = stroke + (side == 0 ? 0.5f : -0.5f) * hammer.width();
                ASSERT_NEAR(game->layout().hammerTeeth[side]->transform().position().x, face, 1e-3f);
            }
        }
    }
}

TEST_F(FactoryFlowTest, ALuckyBallBetweenTheTeethLosesOneHealthPerHammerCycleAndGoesAtNone) {
    for (Hammer* hammer : game->layout().hammers) {
        // Closed means towards the middle, so it is the larger x for the left hammer and the
        // smaller x for the right one. Giving both ends of the stroke that value holds the hammer
        // shut while time runs on.
        const float closed = hammer->Side == GameScene::Side::Left ? std::max(hammer->xposMin, hammer->xposMax)
                                                                   : std::min(hammer->xposMin, hammer->xposMax);
        hammer->xposMin = hammer->xposMax = closed;
    }
    // Kinematic bodies travel at most 2 units a physics step.
    frames(30);
    Components::luckyball::setLUCKYBALLTEST(true);
    Ball& lucky = dropBall(Ball::BallType::Large, 16.0f, game->layout().hammers[0]->transform().position().y);
    lucky.Level = -1;
    lucky.luckyBallHealth = 2;
    Hammer& right = *game->layout().hammers[1];
    struct Step {
        bool cycleEnded;
        int health;
        bool gone;
    };
    // Health drops only in a pass where a cycle has ended. Reaching 0 does not remove the ball at
    // once: it is still there after the third step and goes in the fourth, which needs no further
    // cycle.
    const Step steps[] = {{true, 1, false}, {false, 1, false}, {true, 0, false}, {false, 0, true}};
    for (const Step& step : steps) {
        right.shouldTestLuckyBallCollision = step.cycleEnded;
        // The two calls belong together in this order: the checks come first, then the contacts at
        // the hammer are resolved. Afterwards the flag must be down, or one cycle would cost
        // health twice.
        game->flow().performChecks(game->currentTime);
        game->flow().checkContactsAtHammer();
        EXPECT_EQ(lucky.luckyBallHealth, step.health);
        EXPECT_EQ(lucky.gameObject().isDestroyed(), step.gone);
        EXPECT_FALSE(right.shouldTestLuckyBallCollision);
    }
    // Removing the lucky ball also sets the wait for the next one.
    EXPECT_FLOAT_EQ(Brain::luckyball().timeTillNextLuckyBall, 3.0f);
    EXPECT_TRUE(balls(Ball::BallType::Medium).empty()) << "a lucky ball is never crushed into medium balls";
}

} // namespace
