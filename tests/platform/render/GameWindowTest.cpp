#include "platform/render/GameWindow.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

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
        scene.timing().vSync = frame == 1;
        window->render(scene);
    }
}

}  // namespace
