/*
 * Checks the window's size, placement, full-screen switch and choice of frames to show, and how a
 * placement is computed and kept in a file. The window tests open a real window through
 * GameWindow::open and skip themselves when it gives back null; the two placement tests need no
 * display. Those that render build a Scene with a camera and pass it to render, and two of them
 * then ask lastFrameShown about the render just made, so the order of calls matters.
 */
#include "platform/render/GameWindow.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Gives a window manager, if one runs, the time to frame and place a new window.
void letTheWindowManagerPlaceIt() {
    // Waits at least half a second, 25 rounds of 20 ms, rather than in one long sleep: moves and
    // resizes by the window manager arrive as events, which SDL takes in when they are pumped.
    for (int round = 0; round < 25; ++round) {
        SDL_PumpEvents();
        SDL_Delay(20);
    }
}

// Runs where there is a display, such as under xvfb-run; skipped elsewhere.
TEST(GameWindow, OpensPortraitResizableAndShowsFramesWhereThereIsADisplay) {
    std::unique_ptr<GameWindow> window = GameWindow::open("Pelletworks test");
    if (!window) {
        GTEST_SKIP() << "no display";
    }
    EXPECT_EQ(window->pixelSize(), (Vector2{540.0f, 960.0f}));
    EXPECT_EQ(window->pointSize(), (Vector2{540.0f, 960.0f}));
    Scene scene;
    scene.createObject("Camera").addComponent<Camera>();
    auto& mesh = scene.createObject("Mesh").addComponent<MeshRenderer>();
    mesh.setMesh({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}, {{0, 1, 2}});
    mesh.setStaticBackground(true);
    for (int frame = 0; frame < 3; ++frame) {
        // Off, on and off again: the setting changes between frames of an open window, and
        // rendering has to go on through both changes.
        scene.timing().vSync = frame == 1;
        window->render(scene);
    }
}

TEST(GameWindow, OpensWhereItsPlacementSaysAndRemembersItsWindowedPlacementWhileFillingTheScreen) {
    const WindowPlacement wanted{40, 30, 600, 800};
    std::unique_ptr<GameWindow> window = GameWindow::open("Pelletworks test", wanted);
    if (!window) {
        GTEST_SKIP() << "no display";
    }
    letTheWindowManagerPlaceIt();
    const WindowPlacement opened = window->placement();
    EXPECT_EQ(opened.x, 40) << "under a window manager too, whose frame stands around the window";
    EXPECT_EQ(opened.y, 30);
    EXPECT_EQ(opened.width, 600);
    EXPECT_EQ(opened.height, 800);
    // While the window fills the screen, placement still gives the windowed 600 x 800, so a
    // placement saved then would not hold the screen's size.
    window->toggleFullScreen();
    EXPECT_EQ(window->placement().width, opened.width);
    EXPECT_EQ(window->placement().height, opened.height);
    window->toggleFullScreen();
    EXPECT_FALSE(window->isFullScreen());
}

TEST(WindowPlacement, OfAFramedAreaIsTheFramesCornerWithTheAreasSize) {
    struct Case {
        int x, y, frameLeft, frameTop;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        {101, 70, 1, 20, 100, 50},
        {40, 30, 0, 0, 40, 30},
        {-1919, 5, 1, 25, -1920, -20},
    };
    for (const Case& c : cases) {
        // The frame's left and top thickness are taken off the area's corner: 101 - 1 = 100 and 70
        // - 20 = 50. The third case gives -1920, -20, so negative corners must come through
        // unclamped.
        const WindowPlacement placement = WindowPlacement::ofFramedArea(c.x, c.y, 540, 960, c.frameLeft, c.frameTop);
        EXPECT_EQ(placement.x, c.expectedX) << c.x << ", " << c.y;
        EXPECT_EQ(placement.y, c.expectedY) << c.x << ", " << c.y;
        EXPECT_EQ(placement.width, 540);
        EXPECT_EQ(placement.height, 960);
    }
}

TEST(WindowPlacement, IsKeptInItsFileAndANonsenseSizeIsNotTaken) {
    const TemporaryDirectory temporary;
    const auto file = temporary.path() / WindowPlacement::fileName;
    EXPECT_FALSE(WindowPlacement::load(file));
    ASSERT_TRUE((WindowPlacement{-50, 20, 700, 900}.save(file)));
    const std::optional<WindowPlacement> loaded = WindowPlacement::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, -50);
    EXPECT_EQ(loaded->y, 20);
    EXPECT_EQ(loaded->width, 700);
    EXPECT_EQ(loaded->height, 900);
    // Saving does not judge the size; load does, and refuses a width of 0 and a height of 100000.
    for (const WindowPlacement& nonsense : {WindowPlacement{0, 0, 0, 900}, WindowPlacement{0, 0, 700, 100000}}) {
        ASSERT_TRUE(nonsense.save(file));
        EXPECT_FALSE(WindowPlacement::load(file));
    }
    TemporaryDirectory::writeText(file, "not a placement");
    EXPECT_FALSE(WindowPlacement::load(file));
}

}  // namespace

namespace {

TEST(GameWindow, ShowsAFrameOnlyWhenItsPictureChangesOrWasDamaged) {
    std::unique_ptr<GameWindow> window = GameWindow::open("Pelletworks test");
    if (!window) {
        GTEST_SKIP() << "no display";
    }
    Scene scene;
    // The test's window may lack the focus, and the checks below are to depend on the picture
    // alone, not on a rate for unfocused windows.
    scene.timing().unfocusedDrawnFramesPerSecond = 0.0;
    scene.createObject("Camera").addComponent<Camera>();
    auto& mesh = scene.createObject("Mesh").addComponent<MeshRenderer>();
    mesh.setMesh({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}, {{0, 1, 2}});
    window->render(scene);
    EXPECT_TRUE(window->lastFrameShown());
    window->render(scene);
    EXPECT_FALSE(window->lastFrameShown());
    mesh.gameObject().transform().setPosition({0.5f, 0.0f, 0.0f});
    window->render(scene);
    EXPECT_TRUE(window->lastFrameShown());
    // The scene stays as it was, so only the reported loss can bring the next frame to the screen.
    window->pictureLost();
    window->render(scene);
    EXPECT_TRUE(window->lastFrameShown());
}

TEST(GameWindow, InSoftwareALargeWindowSaysItDrawsTheFactoryAtAWholeFractionOfItsSize) {
    const LogCapture log;
    const std::optional<WindowPlacement> large = WindowPlacement{0, 0, 1080, 1920};
    std::unique_ptr<GameWindow> window = GameWindow::open("Pelletworks test", large, RendererChoice::Software);
    if (!window) {
        GTEST_SKIP() << "no display";
    }
    // The logged text below holds for the full size only: 1080 / 2 = 540 and 1920 / 2 = 960.
    if (window->pixelSize() != Vector2{1080.0f, 1920.0f}) {
        GTEST_SKIP() << "the display keeps windows smaller than 1080 x 1920";
    }
    Scene scene;
    scene.createObject("Camera").addComponent<Camera>();
    window->render(scene);
    EXPECT_TRUE(window->lastFrameShown());
    EXPECT_TRUE(log.has("the factory drawn at 1/2 of the window's size (540 x 960 pixels)"));
}

} // namespace
