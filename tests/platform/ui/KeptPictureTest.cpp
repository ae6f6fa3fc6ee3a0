/*
 * Renders the same scene in two ways, with screens drawn directly and with screens kept as a
 * picture, and compares the frames pixel by pixel within a small rounding allowance. Looking the
 * same is half of it: a counting layer also shows how often the kept screens were really drawn,
 * and in which rows. The fixture owns both layers and frames and renders them after the same loop
 * step. Later tests repeat the comparison at another frame size, beside side areas, in a real SDL
 * window and over a world partly hidden by opaque screens.
 */
#include "UiFixture.h"

#include "platform/FileResourceLoader.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SceneDrawer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

// Blending into the picture and then onto the frame rounds twice where the screens are partly
// transparent: by up to this many levels of a channel, measured.
constexpr int roundingLevels = 4;

// The canvases of a scene kept as a picture, counting how often they are really drawn.
class CountedCanvases : public ScreenLayer {
public:
    explicit CountedCanvases(Scene& scene) : canvases(scene) {}

    // The layer is also called with a fingerprint in the context, a pass that is not counted as a
    // drawing. Both kinds of call go on to the canvases, as the fingerprint must come from the
    // same content that would be drawn.
    void draw(RenderContext& context) override {
        if (!context.fingerprint) {
            ++drawings;
            // No row list means the whole picture, recorded as one run from 0 to the full height
            // so that rowCount works in both cases.
            rowsDrawn = context.onlyRows ? *context.onlyRows : std::vector<PixelRows>{{0, context.pixelHeight}};
        }
        canvases.draw(context);
    }
    // This answer is what sets the layer apart from the plain CanvasLayer it is compared with.
    bool keepsPicture() const override { return true; }

    CanvasLayer canvases;
    int drawings = 0;
    // The rows the last drawing drew in.
    std::vector<PixelRows> rowsDrawn;
};

// Adds up the lengths of the runs. Rows in two overlapping runs would count twice, so the result
// is never too low.
int rowCount(const std::vector<PixelRows>& rows) {
    int count = 0;
    for (const PixelRows& run : rows) {
        count += run.count;
    }
    return count;
}

// The largest difference of a colour channel between two frames of the same size.
int largestDifference(const OffscreenRenderer& a, const OffscreenRenderer& b) {
    // The size comes from the first frame alone, so the second must be at least as large. Alpha is
    // compared along with the colours.
    const Vector2 size = a.pixelSize();
    int largest = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            const Rgba p = a.pixel(x, y);
            const Rgba q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                std::abs(p.a - q.a)});
        }
    }
    return largest;
}

// Screens over a coloured world, drawn directly in one frame and from their kept picture in
// another of the same size.
struct KeptPicture : testing::Test, UiScene {
    FileResourceLoader resources{PELLETWORKS_ASSET_DIR};
    CanvasLayer direct{scene};
    CountedCanvases kept{scene};
    OffscreenRenderer directFrame;
    OffscreenRenderer keptFrame;

    // The default frame has half the 540 x 960 units of the screen in each direction, so two units
    // make one pixel: a box 200 units high covers 100 rows.
    explicit KeptPicture(Vector2 frame = {270, 480})
        : UiScene(frame), directFrame(static_cast<int>(frame.x), static_cast<int>(frame.y)),
          keptFrame(static_cast<int>(frame.x), static_cast<int>(frame.y)) {
        // An opaque, coloured world makes a wrong alpha in the picture visible. Over black, some
        // mistakes in blending would not show.
        scene.createObject("Camera").addComponent<Camera>().setBackgroundColor(
            Color::fromBytes(40, 120, 200, 255));
        directFrame.addLayer(direct);
        keptFrame.addLayer(kept);
    }

    Image& image(const std::string& name, Vector2 centre, Vector2 size, Color color) {
        Image& shown = box(name, centre, size).gameObject().addComponent<Image>();
        shown.setColor(color);
        return shown;
    }
    // The text colour is itself partly transparent, with alpha 230, so glyphs blend even inside
    // their strokes.
    Label& label(const std::string& text, Vector2 centre) {
        Label& shown = box("Label", centre, {400, 120}).gameObject().addComponent<Label>();
        shown.setFontSize(60);
        shown.setColor(Color::fromBytes(255, 240, 200, 230));
        shown.setText(text);
        return shown;
    }
    // One step and then both frames, so that they show the same state. Each call gives the kept
    // layer one chance to draw, which is what the tests count.
    void renderBoth() {
        loop.step(1);
        directFrame.render(scene);
        keptFrame.render(scene);
    }
};

// A name and a function that adds the screens to a fixture already set up with camera, layers and
// frames.
struct ScreenCase {
    const char* name;
    std::function<void(KeptPicture&)> build;
};

class KeptPictureOf : public KeptPicture, public testing::WithParamInterface<ScreenCase> {};

} // namespace

// The screens are built before the first render, so this covers a picture drawn whole. Partial
// redrawing has its own test.
TEST_P(KeptPictureOf, LooksLikeTheScreensDrawnDirectly) {
    GetParam().build(*this);
    renderBoth();
    EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels);
}

// The last argument names each test after its case. Google Test needs these names to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeptPictureOf,
    testing::Values(
        ScreenCase{"OpaqueFills",
                   [](KeptPicture& s) {
                       // Opaque colours leave nothing to blend, so this case shows whether
                       // positions and edges agree.
                       s.image("Back", {270, 480}, {400, 600}, Color::fromBytes(30, 30, 32, 255));
                       s.image("Front", {270, 300}, {200, 100}, Color::fromBytes(250, 180, 0, 255));
                   }},
        ScreenCase{"PartlyTransparentFillsStacked",
                   [](KeptPicture& s) {
                       // Three transparent layers over one another: in the middle the picture has
                       // to gather their joint colour and alpha before it meets the world.
                       s.image("Dim", {270, 480}, {540, 960}, Color::fromBytes(0, 0, 0, 140));
                       s.image("Glass", {270, 480}, {300, 300}, Color::fromBytes(255, 255, 255, 60));
                       s.image("Tint", {300, 500}, {200, 200}, Color::fromBytes(200, 20, 90, 200));
                   }},
        ScreenCase{"SpritesWithSoftEdgesTinted",
                   [](KeptPicture& s) {
                       // Soft edges give alphas between the extremes, once untinted and once with
                       // a transparent tint on top.
                       s.image("Ball", {200, 400}, {300, 300}, Color::fromBytes(255, 255, 255, 255))
                           .setSprite(s.resources.loadSprite("Sprites/BallThemes/Circle/Circle"));
                       s.image("Gem", {330, 560}, {260, 260}, Color::fromBytes(255, 200, 120, 180))
                           .setSprite(s.resources.loadSprite("Sprites/BallThemes/Gems/Gem_3"));
                   }},
        ScreenCase{"SlicedSprite",
                   [](KeptPicture& s) {
                       Image& sliced =
                           s.image("Sliced", {270, 480}, {480, 200}, Color::fromBytes(255, 255, 255, 220));
                       sliced.setSprite(s.resources.loadSprite("Sprites/BallThemes/Circle/Circle"));
                       sliced.setSlice({20, 20, 20, 20});
                   }},
        ScreenCase{"TextOverAPanel",
                   [](KeptPicture& s) {
                       // One label lies on an opaque panel and one straight on the world, as text
                       // blends differently into a picture that is still empty there.
                       s.image("Panel", {270, 200}, {500, 300}, Color::fromBytes(41, 41, 43, 255));
                       s.label("Cash 1.25M", {270, 200});
                       s.label("Over the world", {270, 700});
                   }}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(KeptPicture, UnchangedScreensAreDrawnOnceAndAChangedLabelDrawsThemAgain) {
    image("Panel", {270, 200}, {500, 300}, Color::fromBytes(41, 41, 43, 255));
    Label& cash = label("Cash 10", {270, 200});
    renderBoth();
    renderBoth();
    renderBoth();
    // Three renders of unchanged screens cost a single drawing.
    EXPECT_EQ(kept.drawings, 1);

    cash.setText("Cash 11");
    renderBoth();
    EXPECT_EQ(kept.drawings, 2);
    EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels);
}

// What changes in the screens is drawn again in its own rows only, and the picture still looks
// as the screens drawn whole do: over an opaque panel, over the world, where a picture moved
// away from and where it came, behind a partly transparent cover.
TEST_F(KeptPicture, AChangeIsDrawnAgainInItsOwnRowsAndLooksLikeTheScreensDrawnWhole) {
    // The panel fills heights 0 to 200 and the glass, added later and so on top, 280 to 680. The
    // moving square goes from 460-540, under the glass, to 260-340, across its lower edge. The
    // label at 700 reaches under the glass as well.
    image("Panel", {270, 100}, {540, 200}, Color::fromBytes(41, 41, 43, 255));
    Label& cash = label("Cash 10", {270, 100});
    Label& over = label("Over the world", {270, 700});
    Image& moving = image("Moving", {100, 500}, {80, 80}, Color::fromBytes(250, 180, 0, 200));
    image("Glass", {270, 480}, {540, 400}, Color::fromBytes(255, 255, 255, 60));
    renderBoth();
    // The counts in the loop build on this first drawing, so the test stops here if it is wrong.
    ASSERT_EQ(kept.drawings, 1);

    // The changes add up: each starts from the screens the one before it left. The last alters two
    // places far apart, which should not cost the rows between them.
    const std::vector<std::function<void()>> changes{
        [&] { cash.setText("Cash 11"); },
        [&] { over.setText("Still over the world"); },
        [&] { moving.rectTransform()->setAnchoredPosition({100, 300}); },
        [&] { cash.setText("Cash 12"); over.setText("Both at once"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        renderBoth();
        // One drawing came before the loop and each change adds one, so change 0 ends at 2.
        EXPECT_EQ(kept.drawings, static_cast<int>(i) + 2) << "change " << i;
        // Fewer than 240 of the 480 rows. The two label boxes are 120 units high, 60 rows each, so
        // even both together stay well below.
        EXPECT_LT(rowCount(kept.rowsDrawn), 480 / 2) << "change " << i;
        EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels) << "change " << i;
    }
}

// The glass lets the new background through, so the picture has to be stored with its
// transparency. With the old world mixed in, the colours would be off though the count was right.
TEST_F(KeptPicture, AChangeInTheWorldAloneShowsThePictureKept) {
    image("Glass", {270, 480}, {300, 300}, Color::fromBytes(255, 255, 255, 60));
    renderBoth();
    scene.mainCamera()->setBackgroundColor(Color::fromBytes(200, 60, 10, 255));
    renderBoth();
    EXPECT_EQ(kept.drawings, 1);
    EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels);
}

TEST_F(KeptPicture, AFrameOfAnotherSizeDrawsTheScreensAgainAtThatSize) {
    image("Corner", {100, 100}, {200, 200}, Color::fromBytes(250, 180, 0, 255));
    renderBoth();
    // Drawn through the frame's own drawer, because render would use the full frame size. The
    // result fills the upper left part of the same target.
    const std::vector<ScreenLayer*> layers{&kept};
    // The step lets the layout follow the new screen size before anything is drawn.
    scene.setScreenSize({135, 240});
    loop.step(1);
    keptFrame.drawer().draw(scene, layers, 135, 240);
    EXPECT_EQ(kept.drawings, 2);
    // At half the size the 200-unit square from the lower left covers 50 pixels, in the upper
    // left 135 x 240 of the picture.
    EXPECT_EQ(keptFrame.pixel(10, 239 - 10), (Rgba{250, 180, 0, 255}));
    // Rows count from the top, so 239 - 60 is 60 pixels above the lower edge. That is beyond the
    // 50 the square covers, and the world's colour must show.
    EXPECT_EQ(keptFrame.pixel(60, 239 - 60), (Rgba{40, 120, 200, 255}));
}

namespace {

// A frame wider than the portrait column, with sides beside the game.
struct KeptPictureBesideSides : KeptPicture {
    // At 480 pixels of height a 540 x 960 column is 270 wide, which leaves 530 of the 800 pixels
    // beside the game.
    KeptPictureBesideSides() : KeptPicture({800, 480}) {}
};

} // namespace

TEST_F(KeptPictureBesideSides, IsShownInTheColumnAsTheScreensDrawnDirectly) {
    image("Dim", {270, 480}, {540, 960}, Color::fromBytes(0, 0, 0, 140));
    image("Front", {100, 100}, {200, 200}, Color::fromBytes(250, 180, 0, 255));
    renderBoth();
    // The comparison runs over the full width, so a picture placed or stretched into the sides
    // would be caught too.
    EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels);
}

namespace {

// A hidden window drawn by the SDL renderer named, read back after each frame.
class HiddenWindowFrame {
public:
    // Each step may fail where there is no display or driver. The drawer then stays null, which
    // isOpen reports, and the test can skip instead of failing.
    HiddenWindowFrame(const char* rendererName, int width, int height) : width(width), height(height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        window = SDL_CreateWindow("Kept picture", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        // SDL looks at this hint when it creates a renderer, so it has to be set before that call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, rendererName);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        if (renderer) {
            drawer = std::make_unique<SceneDrawer>(renderer);
        }
    }
    ~HiddenWindowFrame() {
        // Taken down in reverse order of creation: the drawer works with the renderer, and the
        // renderer belongs to the window.
        drawer.reset();
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The destructor frees raw SDL handles, and a copy would free them a second time.
    HiddenWindowFrame(const HiddenWindowFrame&) = delete;
    HiddenWindowFrame& operator=(const HiddenWindowFrame&) = delete;

    bool isOpen() const { return drawer != nullptr; }
    // Needs an open frame, as drawer and renderer are used without a check.
    std::vector<std::uint32_t> draw(const Scene& scene, ScreenLayer& layer) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        drawer->draw(scene, {&layer}, width, height);
        // Read before presenting, because the back buffer's content is undefined afterwards. A row
        // takes width * 4 bytes, four for each pixel.
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
        SDL_RenderPresent(renderer);
        return pixels;
    }

private:
    int width;
    int height;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer;
};

// The shifts 0, 8 and 16 pick blue, green and red. Alpha in the top byte is left out, as a window
// does not show it. Channels become int before subtracting, since an unsigned difference below
// zero would wrap to a huge value. Both images need the same size.
int largestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            largest = std::max(largest, std::abs(static_cast<int>(a[i] >> shift & 0xffu) -
                                                 static_cast<int>(b[i] >> shift & 0xffu)));
        }
    }
    return largest;
}

// The parameter is the name of the SDL render driver, so the same test runs once per driver.
class KeptPictureInAWindow : public KeptPicture, public testing::WithParamInterface<const char*> {};

} // namespace

// Runs where there is a display, such as under xvfb-run; skipped elsewhere.
TEST_P(KeptPictureInAWindow, LooksLikeTheScreensDrawnDirectly) {
    HiddenWindowFrame frame(GetParam(), 270, 480);
    if (!frame.isOpen()) {
        GTEST_SKIP() << "no " << GetParam() << " renderer: " << SDL_GetError();
    }
    image("Dim", {270, 480}, {540, 960}, Color::fromBytes(0, 0, 0, 140));
    image("Ball", {200, 400}, {300, 300}, Color::fromBytes(255, 200, 120, 180))
        .setSprite(resources.loadSprite("Sprites/BallThemes/Circle/Circle"));
    Label& cash = label("Cash 1.25M", {270, 200});
    loop.step(1);
    // Both layers go through one window and one drawer, one after the other, so the pixels are
    // copied out before the next drawing replaces them.
    const std::vector<std::uint32_t> drawnDirectly = frame.draw(scene, direct);
    EXPECT_LE(largestDifference(drawnDirectly, frame.draw(scene, kept)), roundingLevels);
    EXPECT_EQ(kept.drawings, 1);

    // Drawn again in the read-out's rows only (the direct drawing between would start the
    // picture afresh).
    cash.setText("Cash 1.26M");
    loop.step(1);
    // Follows directly on the kept drawing above, so there is still a picture to update. The
    // direct drawing for the comparison comes last for the same reason.
    const std::vector<std::uint32_t> shownKept = frame.draw(scene, kept);
    EXPECT_EQ(kept.drawings, 2);
    EXPECT_LT(rowCount(kept.rowsDrawn), 480 / 2);
    EXPECT_LE(largestDifference(frame.draw(scene, direct), shownKept), roundingLevels);
}

INSTANTIATE_TEST_SUITE_P(Renderers, KeptPictureInAWindow, testing::Values("software", "opengl"));

TEST_F(KeptPicture, TheWorldIsDrawnOnlyWhereTheOpaqueScreensLeaveItOpenAndLooksTheSame) {
    // A turned ball across the edge of a panel over the lower half.
    GameObject& ball = scene.createObject("Ball");
    // The turn makes the ball's outline cross the panel's edge at a slant, where a wrong cut
    // between world and screens would show.
    ball.transform().setLocalRotation(30.0f);
    auto& shown = ball.addComponent<SpriteRenderer>();
    shown.setSprite(resources.loadSprite("Sprites/BallThemes/Circle/Circle"));
    shown.setDrawSize(Vector2{4.0f, 4.0f});
    // Opaque from height 0 to 480, which is the lower 240 of the frame's 480 rows.
    image("Panel", {270, 240}, {540, 480}, Color::fromBytes(41, 41, 43, 255));
    renderBoth();
    EXPECT_LE(largestDifference(directFrame, keptFrame), roundingLevels);
    // Drawn directly, the world fills the whole frame, 129600 pixels. With the kept picture it is
    // 64800, as the panel hides the rest.
    EXPECT_EQ(directFrame.drawer().worldPixelsDrawn(), 270 * 480);
    EXPECT_EQ(keptFrame.drawer().worldPixelsDrawn(), 270 * 240) << "the upper half only";
}
