#include "platform/FileResourceLoader.h"
#include "platform/Platform.h"
#include "platform/math/Color.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/HeadlessGame.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The factory with its art loaded, so that it can be drawn.
class FactoryBackdropTest : public HeadlessGame {
protected:
    void configure(GameSession::Services& services) override {
        services.resources = std::make_shared<FileResourceLoader>(PELLETWORKS_ASSET_DIR);
    }

    std::vector<const SpriteRenderer*> piecesNamed(const std::string& name) const {
        std::vector<const SpriteRenderer*> found;
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            const GameObject& object = scene->root(i);
            if (object.name() == name) {
                found.push_back(object.getComponent<SpriteRenderer>());
            }
        }
        return found;
    }

    // How many of the pieces' bounds hold point.
    static int covering(const std::vector<const SpriteRenderer*>& pieces, Vector2 point) {
        int count = 0;
        for (const SpriteRenderer* piece : pieces) {
            count += piece->bounds().contains(point) ? 1 : 0;
        }
        return count;
    }

    void lookAt(float y) {
        GameObject* camera = scene->find("Main Camera");
        ASSERT_NE(camera, nullptr);
        Vector3 at = camera->transform().position();
        at.y = y;
        camera->transform().setPosition(at);
    }

    Rgba pixelAt(OffscreenRenderer& picture, Vector2 world) {
        picture.render(*scene);
        const Vector2 at = screenPoint(world);
        return picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(FactoryBackdropTest, PanelsShadeAndWallsCoverTheWholeShaftAsOneStaticBackground) {
    const auto tiles = piecesNamed("BackgroundTile");
    const auto shades = piecesNamed("BackgroundShade");
    const auto walls = piecesNamed("Wall");
    ASSERT_FALSE(tiles.empty());
    ASSERT_EQ(shades.size(), 1u);
    ASSERT_FALSE(walls.empty());
    int statics = 0;
    for (const SpriteRenderer* shown : scene->findObjectsOfType<SpriteRenderer>()) {
        statics += shown->isStaticBackground() ? 1 : 0;
    }
    EXPECT_EQ(statics, static_cast<int>(tiles.size() + shades.size() + walls.size()))
        << "only the backdrop is baked; the machines and balls are drawn in front of it";
    const float bottom = -361.6f;
    // Above the top and below the bottom as far as the camera can look, every point lies on
    // exactly one panel (the panels meet without gaps or overlaps) and under the shade.
    // The points keep clear of the panels' seams, which two panels share.
    for (int row = 0; 29.95f - 0.7f * static_cast<float>(row) > bottom - 30.0f; ++row) {
        const float y = 29.95f - 0.7f * static_cast<float>(row);
        for (const float x : {0.1f, 7.9f, 8.1f, 15.7f, 16.3f, 23.9f, 24.1f, 31.9f}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            EXPECT_EQ(covering(tiles, {x, y}), 1);
            EXPECT_EQ(covering(shades, {x, y}), 1);
        }
        // A wall column down each edge, narrower than a generator box.
        EXPECT_GE(covering(walls, {0.05f, y}), 1) << y;
        EXPECT_GE(covering(walls, {31.95f, y}), 1) << y;
        EXPECT_EQ(covering(walls, {1.0f, y}) + covering(walls, {31.0f, y}), 0) << y;
    }
    for (const SpriteRenderer* wall : walls) {
        const bool right = wall->bounds().center().x > 16.0f;
        EXPECT_EQ(wall->transform().localScale().x < 0.0f, right) << "the right wall is the left one mirrored";
    }
}

TEST_F(FactoryBackdropTest, CameraColourAndItsFlashShowThroughThePanelsButNotTheWalls) {
    stopGenerators();
    OffscreenRenderer picture(540, 960);
    scene->setScreenSize(picture.pixelSize());
    Camera& camera = *scene->mainCamera();
    const Color normal = camera.backgroundColor();
    // Open spots of the shaft near the top, in the middle and beside the funnel, where the
    // shade is darkest, away from the panels' seams and rivets; beside each, a point on the
    // left wall clear of its bolts.
    for (const Vector2 panel : {Vector2{26.0f, -42.5f}, Vector2{26.0f, -202.5f}, Vector2{3.0f, -356.5f}}) {
        SCOPED_TRACE(std::to_string(panel.y));
        lookAt(panel.y);
        const Vector2 wall{0.2f, panel.y};
        camera.setBackgroundColor(normal);
        const Rgba dim = pixelAt(picture, panel);
        const Rgba dimWall = pixelAt(picture, wall);
        camera.setBackgroundColor(Color::fromBytes(255, 255, 255, 0));
        const Rgba flashed = pixelAt(picture, panel);
        const Rgba flashedWall = pixelAt(picture, wall);
        EXPECT_GT(flashed.g - dim.g, (255 - 50) / 3) << "the flash shows through the backdrop";
        EXPECT_LT(std::abs(dim.g - 50), 25) << "the camera's grey stays the backdrop's main colour";
        EXPECT_EQ(flashedWall.g, dimWall.g) << "the walls are solid";
        EXPECT_GT(dimWall.b - dim.b, 40) << "the steel walls stand out from the panels";
    }
    EXPECT_EQ(picture.drawer().staticBackground().bakeCount(), 1) << "baked once, however the camera moves";
}

} // namespace
