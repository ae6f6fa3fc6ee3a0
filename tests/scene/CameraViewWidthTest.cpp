/*
 * Renders one frame at several picture sizes and reads pixels from the middle row to check that
 * the view spans x = 0 to x = 32. Red posts stand just inside both ends, so a view too wide, too
 * narrow or off centre moves a post away from a probed pixel.
 */
#include "platform/DelayedCallQueue.h"
#include "platform/loop/FrameLoop.h"
#include "platform/math/Color.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/CameraController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two 0.5-unit posts mark the factory's side walls at x = 0 and x = 32.
void addPost(Scene& scene, float left) {
    auto& post = scene.createObject("Post").addComponent<MeshRenderer>();
    // The posts are 200 units tall so that the middle row crosses them.
    post.setMesh({{left, -100.0f}, {left + 0.5f, -100.0f}, {left + 0.5f, 100.0f}, {left, 100.0f}}, {{0, 1, 2}, {0, 2, 3}});
    post.setColor(Color::fromBytes(255, 0, 0, 255));
}

TEST(CameraViewWidth, EveryPictureShowsExactlyTheFactoryWidthAcrossItsGameColumn) {
    // A wide picture shows the game in a phone-shaped column in its middle.
    struct Size {
        int width, height, columnLeft, columnWidth;
    };
    // At 800 x 600 the column is 600 x 9 / 16, rounded to 338, and starts at (800 - 338) / 2 =
    // 231.
    for (const Size size : std::vector<Size>{{540, 960, 0, 540}, {1080, 1920, 0, 1080}, {800, 600, 231, 338},
                                             {300, 1000, 0, 300}}) {
        Scene scene;
        GameObject& eye = scene.createObject("Camera");
        eye.addComponent<Camera>();
        eye.addComponent<CameraController>();
        addPost(scene, 0.0f);
        addPost(scene, 31.5f);
        OffscreenRenderer picture(size.width, size.height);
        scene.setScreenSize(picture.screenSize());
        DelayedCallQueue calls;
        // The controller needs this frame to fit the camera to the screen size set above.
        FrameLoop(scene, calls).frame(1.0 / 60.0);
        picture.render(scene);
        // Half a unit is width/64 pixels: the posts fill the first and last of them, no more.
        const int post = size.columnWidth / 64;
        const int row = size.height / 2;
        const int left = size.columnLeft;
        const int right = size.columnLeft + size.columnWidth;
        // The inner edges are probed a pixel or two to either side, since a post is rarely a whole
        // number of pixels: 540 / 64 is 8.4.
        for (const int x : {left, left + post - 2, right - post + 1, right - 1}) {
            EXPECT_EQ(picture.pixel(x, row).r, 255) << size.width << "x" << size.height << " at " << x;
        }
        for (const int x : {left + post + 2, left + size.columnWidth / 2, right - post - 3}) {
            EXPECT_NE(picture.pixel(x, row).r, 255) << size.width << "x" << size.height << " at " << x;
        }
        // Without a margin, left - 2 would lie outside the picture.
        if (left > 0) {
            EXPECT_NE(picture.pixel(left - 2, row).r, 255) << "beside the column";
            EXPECT_NE(picture.pixel(right + 1, row).r, 255) << "beside the column";
        }
    }
}

}  // namespace
