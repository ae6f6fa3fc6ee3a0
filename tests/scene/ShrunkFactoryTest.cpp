#include "platform/FileResourceLoader.h"
#include "platform/render/ColorBytes.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/WorldRenderScale.h"
#include "platform/scene/Camera.h"
#include "support/HeadlessGame.h"

#include <string>

namespace {

// The factory with its art loaded and some balls falling, drawn at full size and shrunk.
class ShrunkFactoryTest : public HeadlessGame {
protected:
    void configure(GameSession::Services& services) override {
        services.resources = std::make_shared<FileResourceLoader>(PELLETWORKS_ASSET_DIR);
    }

    // How many pixels of the big frame's column, left columns in, differ from the small frame's
    // pixel that a divisor times larger square of it would show.
    static int squaresDiffering(const OffscreenRenderer& big, int left, const OffscreenRenderer& small,
                                int divisor) {
        int differing = 0;
        for (int y = 0; y < static_cast<int>(big.pixelSize().y); ++y) {
            for (int x = 0; x < static_cast<int>(small.pixelSize().x) * divisor; ++x) {
                differing += big.pixel(left + x, y) == small.pixel(x / divisor, y / divisor) ? 0 : 1;
            }
        }
        return differing;
    }
};

TEST(WorldRenderScaleTest, DividesByTheNearestWholeMultipleOfTheBaseSize) {
    struct Case {
        int width, height, divisor;
    };
    for (const Case& c :
         {Case{540, 960, 1}, Case{360, 640, 1}, Case{1080, 1920, 2}, Case{1080, 2400, 2}, Case{506, 900, 1},
          Case{800, 1400, 1}, Case{850, 1500, 2}, Case{1620, 2880, 3}, Case{1215, 2160, 2}}) {
        EXPECT_EQ(WorldRenderScale::divisorFor(c.width, c.height), c.divisor) << c.width << " x " << c.height;
    }
}

TEST_F(ShrunkFactoryTest, AShrunkWorldIsTheSmallPictureWithEachPixelASquare) {
    seconds(6.0);
    OffscreenRenderer small(540, 960);
    small.render(*scene);
    OffscreenRenderer big(1080, 1920);
    big.drawer().setWorldDivisor(2);
    big.render(*scene);
    EXPECT_EQ(squaresDiffering(big, 0, small, 2), 0);
    EXPECT_EQ(big.drawer().worldPixelsDrawn(), 540 * 960) << "the world is drawn at a quarter of the pixels";

    // Drawn at full size, the large frame has detail of its own.
    OffscreenRenderer sharp(1080, 1920);
    sharp.render(*scene);
    EXPECT_GT(squaresDiffering(sharp, 0, small, 2), 1080 * 1920 / 10);
}

TEST_F(ShrunkFactoryTest, AWideFrameShowsTheShrunkColumnBetweenSidesOfSky) {
    OffscreenRenderer small(540, 960);
    small.render(*scene);
    // A 1920 x 1920 frame holds a column 1080 wide, 420 pixels in from each side.
    OffscreenRenderer wide(1920, 1920);
    wide.drawer().setWorldDivisor(2);
    wide.render(*scene);
    // Beside sides a sprite at a fractional position may land a pixel apart, as it does in frames
    // drawn at their own size.
    EXPECT_LT(squaresDiffering(wide, 420, small, 2), 1080 * 1920 / 200);
    Rgba sky = colorBytes(scene->mainCamera()->backgroundColor());
    sky.a = 255;
    for (const int x : {0, 419, 1500, 1919}) {
        EXPECT_EQ(wide.pixel(x, 700), sky) << x;
    }
}

} // namespace
