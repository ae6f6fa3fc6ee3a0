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
    post.setMesh({{left, -100.0f}, {left + 0.5f, -100.0f}, {left + 0.5f, 100.0f}, {left, 100.0f}}, {{0, 1, 2}, {0, 2, 3}});
    post.setColor(Color::fromBytes(255, 0, 0, 255));
}

TEST(CameraViewWidth, EveryPictureShowsExactlyTheFactoryWidth) {
    struct Size {
        int width, height;
    };
    for (const Size size : std::vector<Size>{{540, 960}, {1080, 1920}, {800, 600}, {300, 1000}}) {
        Scene scene;
        GameObject& eye = scene.createObject("Camera");
        eye.addComponent<Camera>();
        eye.addComponent<CameraController>();
        addPost(scene, 0.0f);
        addPost(scene, 31.5f);
        OffscreenRenderer picture(size.width, size.height);
        scene.setScreenSize(picture.pixelSize());
        DelayedCallQueue calls;
        FrameLoop(scene, calls).frame(1.0 / 60.0);
        picture.render(scene);
        // Half a unit is width/64 pixels: the posts fill the first and last of them, no more.
        const int post = size.width / 64;
        const int row = size.height / 2;
        for (const int x : {0, post - 2, size.width - post + 1, size.width - 1}) {
            EXPECT_EQ(picture.pixel(x, row).r, 255) << size.width << "x" << size.height << " at " << x;
        }
        for (const int x : {post + 2, size.width / 2, size.width - post - 3}) {
            EXPECT_NE(picture.pixel(x, row).r, 255) << size.width << "x" << size.height << " at " << x;
        }
    }
}

}  // namespace
