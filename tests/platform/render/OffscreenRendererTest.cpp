/*
 * Renders small scenes into an off-screen picture and probes single pixels for what should be seen
 * there. The fixture holds one scene, one camera and one 100 x 100 renderer; a test adds objects,
 * calls render and reads pixels of the latest render. State also carries over between renders of
 * one renderer: the baked static backgrounds, the added layers and what has already been reported.
 * Tests of wide frames make renderers of their own and tell the scene their screen size before
 * rendering.
 */
#include "platform/ImageSize.h"
#include "platform/Sprite.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/FramePixels.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/PortraitColumn.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderError.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};
const Rgba white{255, 255, 255, 255};
// Unlike black and the four colours above, so a bare pixel cannot pass for a drawn one or for a
// frame without a camera.
const Rgba sky{20, 40, 60, 255};

::testing::AssertionResult near(Rgba actual, Rgba expected) {
    // A channel may be off by 3, which leaves room for rounding when images are scaled, tinted and
    // blended. Alpha is not compared.
    auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel is (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

Color toColor(Rgba bytes) { return Color::fromBytes(bytes.r, bytes.g, bytes.b, bytes.a); }

// A 100 x 100 picture of a camera at the origin that sees 10 x 10 units: the world point
// (x, y) is the pixel (50 + 10x, 50 - 10y).
class OffscreenRendererTest : public ::testing::Test {
protected:
    OffscreenRendererTest() {
        GameObject& eye = scene.createObject("Camera");
        camera = &eye.addComponent<Camera>();
        camera->setBackgroundColor(toColor(sky));
        TemporaryDirectory::writeText(folder.path() / "white.svg",
                                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                      R"(<rect width="10" height="10" fill="#ffffff"/></svg>)");
        // Red on top, blue below; left and right alike.
        TemporaryDirectory::writeText(folder.path() / "halves.svg",
                                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                      R"(<rect width="20" height="10" fill="#ff0000"/>)"
                                      R"(<rect y="10" width="20" height="10" fill="#0000ff"/></svg>)");
        // Green on the left, white on the right.
        TemporaryDirectory::writeText(folder.path() / "sides.svg",
                                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                      R"(<rect width="10" height="20" fill="#00ff00"/>)"
                                      R"(<rect x="10" width="10" height="20" fill="#ffffff"/></svg>)");
    }

    std::shared_ptr<const Sprite> sprite(const std::string& name) const {
        const std::filesystem::path file = folder.path() / (name + ".svg");
        // The sprite takes its pixel size from the file; an unreadable file gives a default
        // PixelSize instead of stopping the test here.
        const PixelSize size = readImageSize(file).value_or(PixelSize{});
        return std::make_shared<Sprite>(Sprite{name, size.width, size.height, 100.0f, file});
    }

    // Makes a new object per call, so the order of calls is the order of creation, which decides
    // overlaps between equal layers and orders. The returned reference lets a test change the
    // component later.
    SpriteRenderer& addSprite(const std::string& image, Vector2 position, Vector2 size, Rgba tint = white) {
        GameObject& object = scene.createObject(image);
        object.transform().setPosition({position.x, position.y, 0.0f});
        auto& shown = object.addComponent<SpriteRenderer>();
        shown.setSprite(sprite(image));
        shown.setDrawSize(size);
        shown.setColor(toColor(tint));
        return shown;
    }

    // Holds while the camera has its first place and size; tests that move it ask picture.pixel
    // instead. y is turned over because rows count downwards: (2, -2) is the pixel (70, 70).
    Rgba at(Vector2 world) const {
        return picture.pixel(static_cast<int>(50.0f + 10.0f * world.x), static_cast<int>(50.0f - 10.0f * world.y));
    }

    // Members are destroyed from last to first, so the renderer goes before the scene it drew, and
    // the folder of image files goes last.
    TemporaryDirectory folder;
    Scene scene;
    Camera* camera = nullptr;
    OffscreenRenderer picture{100, 100};
};

TEST_F(OffscreenRendererTest, CameraBackgroundFillsThePictureAndNoCameraGivesBlack) {
    picture.render(scene);
    EXPECT_TRUE(near(picture.pixel(0, 0), sky));
    EXPECT_TRUE(near(picture.pixel(99, 99), sky));
    camera->setEnabled(false);
    picture.render(scene);
    EXPECT_TRUE(near(picture.pixel(50, 50), Rgba{0, 0, 0, 255}));
}

TEST_F(OffscreenRendererTest, TintedSpritesLandWhereTheCameraSeesThemWithYUp) {
    camera->transform().setPosition({10.0f, 0.0f, 0.0f});
    camera->setOrthographicSize(2.5f);  // 20 pixels per unit, x from 7.5 to 12.5
    addSprite("white", {10.0f, 1.5f}, {1.0f, 1.0f}, red);
    addSprite("white", {8.0f, -1.5f}, {1.0f, 1.0f}, green);
    // Two units high at 20 pixels a unit, it spans rows 30 to 70 around the centre, so rows 40 and
    // 60 fall in its two halves.
    addSprite("halves", {12.0f, 0.0f}, {1.0f, 2.0f});
    picture.render(scene);
    struct Probe {
        int x, y;
        Rgba expected;
    };
    for (const Probe& probe : std::vector<Probe>{{50, 20, red},     // above the centre: upper rows
                                                 {10, 80, green},   // lower left
                                                 {90, 40, red},     // the upper half of its picture
                                                 {90, 60, blue},    // the lower half
                                                 {50, 80, sky},     // nothing below the centre
                                                 {10, 20, sky}}) {
        EXPECT_TRUE(near(picture.pixel(probe.x, probe.y), probe.expected)) << probe.x << ", " << probe.y;
    }
}

TEST_F(OffscreenRendererTest, OverlapsFollowSortingLayerThenOrderThenCreation) {
    // The squares span x from -1 to 1 and from -0.5 to 1.5: 0.2 lies in both, -0.8 in the first
    // alone and 1.3 in the second alone.
    SpriteRenderer& first = addSprite("white", {0.0f, 0.0f}, {2.0f, 2.0f}, red);
    SpriteRenderer& second = addSprite("white", {0.5f, 0.0f}, {2.0f, 2.0f}, green);
    struct Case {
        int firstLayer, firstOrder, secondLayer, secondOrder;
        Rgba onTop;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0, green},   // the later one is drawn last
                                           {0, 5, 0, 1, red},     // a higher order wins
                                           {1, -9, 0, 9, red},    // a higher layer wins whatever the order
                                           {-1, 9, 0, 0, green}}) {
        first.setSortingLayer(c.firstLayer);
        first.setSortingOrder(c.firstOrder);
        second.setSortingLayer(c.secondLayer);
        second.setSortingOrder(c.secondOrder);
        picture.render(scene);
        EXPECT_TRUE(near(at({0.2f, 0.0f}), c.onTop)) << c.firstLayer << "/" << c.firstOrder;
        EXPECT_TRUE(near(at({-0.8f, 0.0f}), red));
        EXPECT_TRUE(near(at({1.3f, 0.0f}), green));
    }
}

TEST_F(OffscreenRendererTest, TurnedMirroredAndHiddenSpritesAreDrawnAsTheirTransformsSay) {
    // Upright it would span y from 0 to 4. Turned, it spans x from -4 to 0 and y from 1.5 to 2.5,
    // so (-2, 3.5) must show the sky.
    SpriteRenderer& bar = addSprite("halves", {-2.0f, 2.0f}, {1.0f, 4.0f});
    SpriteRenderer& sides = addSprite("sides", {2.0f, -2.0f}, {2.0f, 2.0f});
    SpriteRenderer& hidden = addSprite("white", {2.0f, 3.0f}, {1.0f, 1.0f}, green);
    // A quarter turn counter-clockwise brings the bar's top (red) to the left.
    bar.transform().setLocalRotation(90.0f);
    sides.transform().setLocalYaw(180.0f);
    hidden.gameObject().SetActive(false);
    picture.render(scene);
    EXPECT_TRUE(near(at({-3.5f, 2.0f}), red));
    EXPECT_TRUE(near(at({-0.5f, 2.0f}), blue));
    EXPECT_TRUE(near(at({-2.0f, 3.5f}), sky));
    // Mirrored: the green half is on the right.
    EXPECT_TRUE(near(at({2.5f, -2.0f}), green));
    EXPECT_TRUE(near(at({1.5f, -2.0f}), white));
    EXPECT_TRUE(near(at({2.0f, 3.0f}), sky));
    // The two ways of hiding are tried apart: first an inactive object with an enabled component,
    // now a disabled component on an active object.
    hidden.gameObject().SetActive(true);
    hidden.setEnabled(false);
    picture.render(scene);
    EXPECT_TRUE(near(at({2.0f, 3.0f}), sky));
}

TEST_F(OffscreenRendererTest, SkewedSpritesAreDrawnAsTheirCorners) {
    GameObject& parent = scene.createObject("Stretched");
    // Stretching by 3 after a turn of 45 degrees gives a shape that no turned rectangle has. The
    // half diagonal of 0.707 becomes 2.12 across and stays 0.707 upwards, so 0.6 is inside and 0.9
    // outside.
    parent.transform().setLocalScale({3.0f, 1.0f, 1.0f});
    SpriteRenderer& square = addSprite("white", {0.0f, 0.0f}, {1.0f, 1.0f}, blue);
    square.gameObject().setParent(&parent);
    square.transform().setLocalRotation(45.0f);
    picture.render(scene);
    // The turned square stretched sideways is a flat diamond reaching x = +-2.1 at y = 0.
    EXPECT_TRUE(near(at({1.8f, 0.0f}), blue));
    EXPECT_TRUE(near(at({-1.8f, 0.0f}), blue));
    EXPECT_TRUE(near(at({0.0f, 0.6f}), blue));
    EXPECT_TRUE(near(at({0.0f, 0.9f}), sky));
    // Within the diamond's bounds but beyond its slanted edge: 1.8 / 2.12 + 0.5 / 0.707 is about
    // 1.56, more than 1.
    EXPECT_TRUE(near(at({1.8f, 0.5f}), sky));
}

TEST_F(OffscreenRendererTest, MeshTrianglesAreFilledWithTheirTint) {
    GameObject& object = scene.createObject("Mesh");
    // Moves the triangle to x from -1 to 3, with its slanted side along x + y = 1. The probe
    // (-1.5, 0) would be inside without this move.
    object.transform().setPosition({1.0f, 0.0f, 0.0f});
    auto& mesh = object.addComponent<MeshRenderer>();
    // A right triangle with its right angle at the lower left, and a triangle out of range.
    mesh.setMesh({{-2.0f, -2.0f}, {2.0f, -2.0f}, {-2.0f, 2.0f}}, {{0, 1, 2}, {0, 1, 7}});
    mesh.setColor(toColor(green));
    picture.render(scene);
    // Green here also shows that the triangle naming vertex 7, where there are three, was dropped
    // without taking the valid one with it.
    EXPECT_TRUE(near(at({0.0f, -1.0f}), green));
    EXPECT_TRUE(near(at({-0.5f, 1.0f}), green));
    EXPECT_TRUE(near(at({2.0f, 1.0f}), sky));
    EXPECT_TRUE(near(at({-1.5f, 0.0f}), sky));
}

TEST_F(OffscreenRendererTest, StaticBackgroundsAreBakedOnceBehindEverythingAndRebakedWhenChanged) {
    SpriteRenderer& floor = addSprite("white", {0.0f, 0.0f}, {6.0f, 6.0f}, blue);
    floor.setStaticBackground(true);
    // By its layer the floor would cover the ball in layer 0, but a static background lies behind
    // what is not static, whatever its layer.
    floor.setSortingLayer(5);
    SpriteRenderer& ball = addSprite("white", {0.0f, 0.0f}, {1.0f, 1.0f}, red);
    const StaticBackground& background = picture.drawer().staticBackground();
    for (int frame = 0; frame < 3; ++frame) {
        picture.render(scene);
    }
    EXPECT_EQ(background.bakeCount(), 1);
    EXPECT_TRUE(near(at({0.0f, 0.0f}), red));
    EXPECT_TRUE(near(at({2.0f, 2.0f}), blue));
    // Scrolling the camera reuses the picture.
    camera->transform().setPosition({1.0f, 0.0f, 0.0f});
    picture.render(scene);
    EXPECT_EQ(background.bakeCount(), 1);
    // The camera stands at x = 1, so the world's origin is at column 40; column 85 is x = 4.5,
    // beyond the floor's edge at 3.
    EXPECT_TRUE(near(picture.pixel(50 - 10, 50), red));
    EXPECT_TRUE(near(picture.pixel(50 + 35, 50), sky));
    // Colour and place change before the same render, so together they cost one bake. The floor
    // now reaches from x = 1 to 7 and covers column 85.
    floor.setColor(toColor(green));
    floor.transform().setPosition({4.0f, 0.0f, 0.0f});
    picture.render(scene);
    EXPECT_EQ(background.bakeCount(), 2);
    EXPECT_TRUE(near(picture.pixel(50 + 35, 50), green));
    ball.setStaticBackground(true);
    picture.render(scene);
    EXPECT_EQ(background.bakeCount(), 3);
}

TEST_F(OffscreenRendererTest, ATallStaticBackgroundIsBakedInBandsNearTheViewWithoutSeams) {
    // 300 units high at 10 pixels a unit: six bands of 512 rows, of which the view shows one or two.
    SpriteRenderer& wall = addSprite("white", {0.0f, -145.0f}, {10.0f, 300.0f}, blue);
    wall.setStaticBackground(true);
    const StaticBackground& background = picture.drawer().staticBackground();
    picture.render(scene);
    // The view is 100 rows high, less than one band, so it can touch two bands at most.
    EXPECT_LE(background.bandsHeld(), 2);
    EXPECT_TRUE(near(at({0.0f, 0.0f}), blue));
    // The first band's lowest row is 51.2 units below the wall's top, at y = 5 - 51.2.
    camera->transform().setPosition({0.0f, 5.0f - 51.2f, 0.0f});
    picture.render(scene);
    // The camera looks straight at the border between two bands, which falls at row 50; a gap
    // between them would let the sky through near there.
    for (const int row : {45, 49, 50, 51, 55}) {
        EXPECT_TRUE(near(picture.pixel(50, row), blue)) << "row " << row;
    }
    // The view's middle is now 255 units, or 2550 rows, below the wall's top, close to the border
    // of the fifth and sixth bands at row 2560.
    camera->transform().setPosition({0.0f, -250.0f, 0.0f});
    picture.render(scene);
    EXPECT_TRUE(near(picture.pixel(50, 50), blue));
    EXPECT_LE(background.bandsHeld(), 3) << "bands far from the view are dropped";
    EXPECT_EQ(background.bakeCount(), 1) << "moving the view bakes bands, not the whole afresh";
    EXPECT_GE(background.bandsMade(), 3);
}

TEST_F(OffscreenRendererTest, TranslucentStaticBackgroundsBlendAsTheyWouldUnbaked) {
    SpriteRenderer& tile = addSprite("white", {0.0f, 0.0f}, {4.0f, 4.0f}, Rgba{255, 255, 255, 90});
    SpriteRenderer& shade = addSprite("white", {1.0f, 1.0f}, {4.0f, 4.0f}, Rgba{200, 0, 100, 160});
    const std::vector<Vector2> probes{{-1.0f, -1.0f}, {0.5f, 0.5f}, {2.5f, 2.5f}};
    // Rendered unbaked first, to have colours to compare with. (0.5, 0.5) lies under both squares,
    // (2.5, 2.5) under the shade alone.
    picture.render(scene);
    std::vector<Rgba> unbaked;
    for (Vector2 probe : probes) {
        unbaked.push_back(at(probe));
    }
    tile.setStaticBackground(true);
    shade.setStaticBackground(true);
    picture.render(scene);
    // Stops the test if nothing was baked, as two unbaked pictures would agree and prove nothing.
    ASSERT_EQ(picture.drawer().staticBackground().bakeCount(), 1);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_TRUE(near(at(probes[i]), unbaked[i])) << i;
    }
}

// Notes its name and the frame's size at each draw in a list shared with other layers, so that the
// list shows the order between them. It keeps a reference to the list, which therefore has to
// outlive it.
class RecordingLayer : public ScreenLayer {
public:
    RecordingLayer(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void draw(RenderContext& context) override {
        calls.push_back(name + " " + std::to_string(context.pixelWidth) + "x" + std::to_string(context.pixelHeight) +
                        (context.renderer != nullptr ? "" : " without renderer"));
    }

private:
    std::vector<std::string>& calls;
    std::string name;
};

TEST_F(OffscreenRendererTest, ScreenLayersAreDrawnInTheirOrderUntilRemoved) {
    std::vector<std::string> calls;
    RecordingLayer canvas(calls, "canvas"), overlay(calls, "overlay");
    picture.addLayer(canvas);
    picture.addLayer(overlay);
    picture.render(scene);
    picture.removeLayer(canvas);
    picture.render(scene);
    EXPECT_EQ(calls, (std::vector<std::string>{"canvas 100x100", "overlay 100x100", "overlay 100x100"}));
}

TEST_F(OffscreenRendererTest, AMissingImageIsReportedOnceAndDrawsNothing) {
    LogCapture log;
    auto missing = std::make_shared<Sprite>(Sprite{"gone", 10, 10, 100.0f, folder.path() / "gone.png"});
    addSprite("white", {0.0f, 0.0f}, {1.0f, 1.0f}).setSprite(missing);
    addSprite("white", {1.0f, 0.0f}, {1.0f, 1.0f}).setSprite(missing);
    // Two sprites in two frames need the image four times between them, yet the log may name the
    // file just once.
    picture.render(scene);
    picture.render(scene);
    EXPECT_TRUE(near(at({0.0f, 0.0f}), sky));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.find("gone.png") != std::string::npos; }),
              1);
}

TEST_F(OffscreenRendererTest, SavesThePictureAsPngAndReportsAFolderThatIsNot) {
    addSprite("white", {0.0f, 0.0f}, {1.0f, 1.0f}, red);
    picture.render(scene);
    const std::filesystem::path file = folder.path() / "frame.png";
    picture.savePng(file);
    const std::optional<PixelSize> size = readImageSize(file);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 100);
    EXPECT_EQ(size->height, 100);
    // The folders in between are not created; the failure comes as an exception.
    EXPECT_THROW(picture.savePng(folder.path() / "no" / "such" / "frame.png"), RenderError);
}

TEST(OffscreenRendererSize, APictureWithoutAreaIsRefused) {
    EXPECT_THROW(OffscreenRenderer(0, 10), RenderError);
    EXPECT_THROW(OffscreenRenderer(10, -1), RenderError);
}

TEST(PortraitColumn, APortraitFrameIsShownWholeAndAWideOneAsAPhoneShapedColumnInTheMiddle) {
    // A frame no wider than it is high keeps its full width, even the square one. A wider one gets
    // 9/16 of its height, centred: 900 x 9 / 16 = 506.25 becomes 506, and (1600 - 506) / 2 = 547.
    // For 1920 x 1080, 607.5 becomes 608.
    const struct {
        int width, height, left, columnWidth;
    } cases[] = {
        {540, 960, 0, 540}, {1080, 2400, 0, 1080}, {900, 900, 0, 900}, {1600, 900, 547, 506}, {1920, 1080, 656, 608},
    };
    for (const auto& c : cases) {
        const PortraitColumn column = PortraitColumn::of(c.width, c.height);
        EXPECT_EQ(column.left, c.left) << c.width << " x " << c.height;
        EXPECT_EQ(column.width, c.columnWidth) << c.width << " x " << c.height;
        EXPECT_EQ(column.height, c.height);
    }
}

TEST_F(OffscreenRendererTest, AWideFrameShowsTheGameInItsMiddleColumnWithTheBackdropColourBeside) {
    OffscreenRenderer wide(160, 90);
    // 90 x 9 / 16 = 50.6 gives a column of 51 pixels, and the scene is told that width rather than
    // the frame's 160.
    scene.setScreenSize(wide.screenSize());
    EXPECT_EQ(wide.screenSize(), (Vector2{51.0f, 90.0f}));
    addSprite("white", {0.0f, 0.0f}, {100.0f, 100.0f}, red);
    wide.render(scene);
    EXPECT_TRUE(near(wide.pixel(10, 45), sky));
    EXPECT_TRUE(near(wide.pixel(150, 45), sky));
    EXPECT_TRUE(near(wide.pixel(80, 45), red));
    // The 109 pixels left over put the column's left side at about 54, so columns 55 and 53 lie
    // close on either side of it. The sprite is far wider than the frame and has to be cut there.
    EXPECT_TRUE(near(wide.pixel(55, 45), red));
    EXPECT_TRUE(near(wide.pixel(53, 45), sky));
}

// A translucent panel with an opaque bar, kept as a picture.
class KeptPanel : public ScreenLayer {
public:
    void draw(RenderContext& context) override {
        // With a fingerprint in the context the layer only says what its picture depends on and
        // draws nothing. This picture never varies, so a constant will do; whatever could change
        // it would have to be added too.
        if (context.fingerprint != nullptr) {
            context.fingerprint->add(std::uint64_t{1});
            return;
        }
        const SDL_Rect panel{8, 50, 90, 35};
        const SDL_Rect bar{20, 60, 70, 8};
        SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(context.renderer, 30, 200, 90, 150);
        SDL_RenderFillRect(context.renderer, &panel);
        SDL_SetRenderDrawColor(context.renderer, 250, 250, 10, 255);
        SDL_RenderFillRect(context.renderer, &bar);
    }
    bool keepsPicture() const override { return true; }
};

TEST_F(OffscreenRendererTest, PicturesAndRunsWrittenIntoTheFramesPixelsLookAsTheRenderersOwn) {
    // Soft edges, a translucent square and an opaque band wide enough to be copied unblended.
    TemporaryDirectory::writeText(folder.path() / "soft.svg",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80">)"
                                  R"(<circle cx="40" cy="40" r="37" fill="#ff8800"/>)"
                                  R"(<rect x="5" y="30" width="70" height="20" fill="#2040ff"/>)"
                                  R"(<rect x="10" y="10" width="25" height="25" fill="#00ffff" fill-opacity="0.4"/></svg>)");
    // A baked backdrop, laid over the sky and copied unblended, wider than the column.
    SpriteRenderer& backdrop = addSprite("halves", {0.7f, -0.4f}, {14.0f, 7.5f}, Rgba{180, 200, 160, 255});
    backdrop.setStaticBackground(true);
    backdrop.setSortingLayer(-1);
    // At 10 pixels a unit this 80 pixel image becomes 73 wide, so it is scaled; the next ones add
    // a tint, a turn, translucency and mirroring.
    addSprite("soft", {0.5f, 0.3f}, {7.3f, 7.3f});
    addSprite("soft", {-3.2f, 2.7f}, {4.0f, 4.0f}, Rgba{200, 120, 255, 255});
    addSprite("soft", {4.1f, -3.9f}, {3.0f, 3.0f}).transform().setLocalRotation(33.0f);
    addSprite("soft", {-4.6f, -4.4f}, {2.5f, 2.5f}, Rgba{255, 255, 255, 128});
    addSprite("sides", {2.0f, 3.5f}, {2.0f, 2.0f}).transform().setLocalYaw(180.0f);
    // An opaque mesh, filled as runs, from under the sprites to past the column's side.
    auto& mesh = scene.createObject("Mesh").addComponent<MeshRenderer>();
    mesh.setMesh({{-1.0f, -1.5f}, {9.0f, -3.0f}, {2.0f, 2.5f}}, {{0, 1, 2}});
    mesh.setColor(toColor(Rgba{90, 10, 200, 255}));
    KeptPanel panel;
    // A portrait frame, and a wide one whose middle column cuts the sprites at its sides.
    for (const auto& [width, height] : {std::pair{100, 100}, std::pair{160, 90}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        OffscreenRenderer written(width, height), copied(width, height);
        // An empty FramePixels leaves this renderer no pixels to write into directly, so its frame
        // is the renderer's own drawing, which the other must match.
        copied.drawer().setFramePixels(FramePixels{});
        for (OffscreenRenderer* frame : {&written, &copied}) {
            scene.setScreenSize(frame->screenSize());
            frame->addLayer(panel);
            frame->render(scene);
        }
        // Counted rather than checked one by one, so that a failure gives a single number. The
        // comparison is exact, without the tolerance of near.
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing += written.pixel(x, y) == copied.pixel(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
