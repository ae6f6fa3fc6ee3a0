#include "scene/Grinder.h"
#include "support/HeadlessGame.h"

#include <string>

namespace {

class GrinderTopTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        stopGenerators();
    }
};

// A medium ball that lands anywhere on a grinder's flat top, from the wall to the rotor, is
// carried to the nip and ground.
TEST_F(GrinderTopTest, AMediumBallRestingAnywhereOnAGrinderTopIsCarriedToTheNipAndGround) {
    const float medium = game->radiuses[static_cast<int>(Ball::BallType::Medium)];
    for (int side = 0; side < 2; ++side) {
        const Grinder& grinder = *game->layout().grinders[static_cast<std::size_t>(side)];
        const Vector2 centre = grinder.centre();
        const float top = centre.y + Grinder::grinderHeight() / 2.0f + medium + 0.05f;
        const float wall = side == 0 ? 0.0f : 32.0f;
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
            // From touching the wall towards the rotor's centre.
            const float nearWall = side == 0 ? wall + medium + 0.6f : wall - medium - 0.6f;
            const float x = nearWall + (centre.x - nearWall) * share;
            dropBall(Ball::BallType::Medium, x, top);
            seconds(8.0);
            EXPECT_TRUE(balls(Ball::BallType::Medium).empty())
                << (side == 0 ? "left" : "right") << " grinder, dropped at x = " << x;
            for (Ball* ball : scene->findObjectsOfType<Ball>()) {
                ball->gameObject().destroy();
            }
            frames(1);
        }
    }
}

} // namespace
