#include "model/Brain.h"
#include "platform/scene/Camera.h"
#include "scene/PipeSpawner.h"
#include "support/HeadlessGame.h"
#include "support/TestSceneUi.h"

#include <cmath>

namespace {

class PlayerTapsTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        stopGenerators();
        SceneUi::install(ui);
    }

    // A press and release at a screen pixel, in the next frame.
    void tapPixel(Vector2 pixel) {
        // Both events wait in the queue until the frame below, so press and release are handled
        // together.
        input.push({PointerEvent::Kind::Down, pixel});
        input.push({PointerEvent::Kind::Up, pixel});
        frames(1);
    }
    void lookAt(float y) {
        GameObject& camera = scene->mainCamera()->gameObject();
        camera.transform().setPosition({16.0f, y, camera.transform().position().z});
    }
    // Taps a world point, with the camera centred on it.
    void tapWorld(Vector2 point) {
        // The camera has to move first, because the pixel depends on where it looks.
        lookAt(point.y);
        tapPixel(screenPoint(point));
    }
    void clearBalls() {
        for (Ball* ball : scene->findObjectsOfType<Ball>()) {
            ball->gameObject().destroy();
        }
        frames(1);
    }

    // Shared with the game, so a test can change what the interface reports and read its counters
    // while the game runs.
    std::shared_ptr<TestSceneUi> ui = std::make_shared<TestSceneUi>();
};

TEST_F(PlayerTapsTest, ATapBreaksALargeBallInTheShaftOnly) {
    const PipeSpawner& pipe = *game->layout().pipes[0];
    // The box spans x from 0 to 4.6656 and is centred at 2.3328, so a ball 1 unit further in, at
    // 3.3328, is still inside it.
    const Vector3 mouth = pipe.transform().position();
    struct Case {
        const char* what;
        Ball::BallType type;
        Vector2 at;
        bool lucky;
        bool overlay;
        std::size_t mediumAfter;
        int luckyOverlays;
    };
    const Case cases[] = {
        {"large ball in the shaft", Ball::BallType::Large, {16.0f, -150.0f}, false, false, 3, 0},
        {"large ball in a generator's mouth", Ball::BallType::Large, {mouth.x + 1.0f, mouth.y}, false, false, 0, 0},
        {"medium ball", Ball::BallType::Medium, {16.0f, -150.0f}, false, false, 1, 0},
        {"large ball under an overlay", Ball::BallType::Large, {16.0f, -150.0f}, false, true, 0, 0},
        {"lucky ball in a generator's mouth", Ball::BallType::Large, {mouth.x + 1.0f, mouth.y}, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->overlay = c.overlay;
        ui->luckyOverlays = 0;
        // Must be set before the ball is dropped and started, or it would start as an ordinary
        // one.
        if (c.lucky) {
            Brain::luckyball().luckyBallIsAvailable = true;
            Brain::luckyball().luckyBallPipeNumber = 0;
        }
        Ball& ball = dropBall(c.type, c.at.x, c.at.y);
        // The tap may destroy the ball, so its fate is read through this reference and not through
        // the ball itself.
        const ObjectRef<GameObject> held = refTo(ball.gameObject());
        // The ball takes its level, and so its luckiness, when it starts.
        frames(1);
        // The position is read after the frame above, as the ball has already begun to fall.
        tapWorld(ball.position().xy());
        EXPECT_EQ(balls(Ball::BallType::Medium).size(), c.mediumAfter);
        EXPECT_EQ(ui->luckyOverlays, c.luckyOverlays);
        // The ball goes when it breaks into three or opens the lucky overlay; in the other cases
        // it must survive the tap.
        const bool gone = c.mediumAfter == 3 || c.luckyOverlays == 1;
        EXPECT_EQ(held.isDestroyed(), gone);
        clearBalls();
    }
    // Totals over all the cases: just one broke a ball and just one tapped a lucky one.
    EXPECT_EQ(game->stats().brokenByTaps, 1);
    EXPECT_EQ(game->stats().luckyBallsTapped, 1);
}

TEST_F(PlayerTapsTest, RapidTapsOnOneSpotSpeedTheFactoryUpToTwiceAndItSlowsBackDown) {
    const Vector2 spot{270.0f, 480.0f};
    std::vector<float> speeds;
    // Past the first tap window, which opens at time 0.
    seconds(0.5);
    // A tap every fourth frame: each tap window of 0.3 s holds its opening tap and four more.
    for (int frame = 0; frame < 60; ++frame) {
        const float before = game->speedOfWorld();
        if (frame % 4 == 0) {
            tapPixel(spot);
        } else {
            frames(1);
        }
        // Records every change, downward ones too, so a slow-down between the taps would also
        // upset the expected list.
        if (game->speedOfWorld() != before) {
            speeds.push_back(game->speedOfWorld());
        }
    }
    // Each counted tap multiplies the speed by 1.13. The sixth would give 2.082 and is held at 2,
    // after which further taps change nothing.
    const std::vector<float> expected{1.13f, 1.2769f, 1.442897f, 1.630474f, 1.842435f, 2.0f};
    ASSERT_EQ(speeds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(speeds[i], expected[i], 1e-4f) << i;
    }
    seconds(1.0);
    EXPECT_LT(game->speedOfWorld(), 2.0f);
    seconds(3.0);
    EXPECT_FLOAT_EQ(game->speedOfWorld(), 1.0f);
}

TEST_F(PlayerTapsTest, TapsAwayFromTheWindowsOpeningTapOrOnThePanelOrTopBarDoNotCount) {
    // Pixel heights grow upwards: 150 lies under the panel's top edge at 200, and 900 falls in the
    // bar at the top.
    ui->panelTop = 200.0f;
    ui->topBar = 100.0f;
    const Vector2 spot{270.0f, 480.0f};
    struct Case {
        const char* where;
        Vector2 first;
        Vector2 second;
        bool counts;
    };
    // The second tap is about 11.2 pixels from the first in the near case and 30 in the far one.
    const Case cases[] = {
        {"near the first", spot, {280.0f, 485.0f}, true},
        {"farther than 5 % of the width", spot, {300.0f, 480.0f}, false},
        {"on the bottom panel", {270.0f, 150.0f}, {270.0f, 150.0f}, false},
        {"in the top bar", {270.0f, 900.0f}, {270.0f, 900.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        game->speed().speedOfWorld = 1.0f;
        // Outlasts the 0.3 s window of the case before, so the first tap below opens a new one
        // instead of counting in the old.
        seconds(0.5);
        tapPixel(c.first);
        tapPixel(c.second);
        EXPECT_EQ(game->speedOfWorld() > 1.0f, c.counts);
    }
}

TEST_F(PlayerTapsTest, TheRedButtonSwitchesTheBallThemeAndFlashesTheBackground) {
    Ball& ball = dropBall(Ball::BallType::Medium, 16.0f, -150.0f);
    frames(1);
    // Copied now because the switch replaces the ball with a new object, after which the old one
    // must not be touched.
    const std::uint64_t oldId = ball.gameObject().id();
    const int theme = Brain::world().easterEggIndex();
    tapWorld({16.0f, -9.6f});
    EXPECT_NE(Brain::world().easterEggIndex(), theme);
    const std::vector<Ball*> after = balls(Ball::BallType::Medium);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0]->gameObject().id(), oldId);
    // The new ball takes over the old one's place; the tolerance of 1 allows for the little it has
    // fallen.
    EXPECT_NEAR(after[0]->position().y, -150.0f, 1.0f);
    EXPECT_GT(scene->mainCamera()->backgroundColor().r, 0.5f);
    seconds(0.5);
    EXPECT_NEAR(scene->mainCamera()->backgroundColor().r, 50.0f / 255.0f, 1e-3f);
}

TEST_F(PlayerTapsTest, ALuckyBallComesOnScheduleAndATapRecordsIt) {
    Brain::sourceArray()[0]->setBallLevel(1);
    // Gives the first generator its rate again, since the fixture stopped them all and this test
    // needs balls to be produced.
    game->layout().pipes[0]->setProductionRate();
    Brain::luckyball().timeTillNextLuckyBall = 3.0f;
    Ball* lucky = nullptr;
    // Looks once a second and stops at the first lucky ball, giving up after 40 seconds.
    for (int second = 0; second < 40 && !lucky; ++second) {
        seconds(1.0);
        lucky = game->findLuckyBall();
    }
    ASSERT_NE(lucky, nullptr);
    EXPECT_EQ(lucky->luckyBallHealth, 10);
    frames(30);
    // Looked up again, as the pointer from half a second ago may no longer be valid.
    lucky = game->findLuckyBall();
    ASSERT_NE(lucky, nullptr);
    tapWorld(lucky->position().xy());
    EXPECT_EQ(ui->luckyOverlays, 1);
    EXPECT_EQ(game->findLuckyBall(), nullptr);
    // The tap also sets the wait for the next lucky ball, at least a minute, in place of the 3
    // seconds set above.
    EXPECT_GE(Brain::luckyball().timeTillNextLuckyBall, 60.0f);
}

} // namespace
