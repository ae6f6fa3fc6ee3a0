/*
 * Checks the two ways a SceneDrawer saves work: a fingerprint that stays the same while the
 * picture would, and a redraw of only the rows that changed. A fixture builds a small scene with
 * canvases and service screens over it; the tests change one thing, step the loop and compare
 * fingerprints or pixels. Changes in a list build on one another, so their order is part of the
 * test. Partial redraws are measured against a second renderer that draws the same scene whole.
 */
#include "../ui/UiFixture.h"
#include "../services/InstantSignIn.h"
#include "platform/ImageSize.h"
#include "platform/Sprite.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A camera seeing 10 units around the origin of a 540 x 960 screen; in view a sprite, a mesh, an
// image and a label; far out of view another sprite; over them the canvases and the service
// screens.
struct FrameFingerprintTest : testing::Test, UiScene {
    // Declared first and so removed last: the leaderboard and the sprites hold paths into it.
    TemporaryDirectory folder;
    // The loop and the delayed calls come from UiScene, a base, and so exist before these members.
    // The screens take both services and have to follow them.
    SimulatedAdvertising advertising{AdvertisingSettings{}, delayed, loop.mainThread(), 3};
    LocalLeaderboard leaderboard{instantSignIn(), folder.path() / "scores.json", delayed, loop.mainThread()};
    ServiceScreens screens{advertising, leaderboard, "board"};
    CanvasLayer canvases{scene};
    OffscreenRenderer shot{540, 960};
    Camera* camera = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteRenderer* farSprite = nullptr;
    MeshRenderer* mesh = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    RectTransform* panel = nullptr;
    std::shared_ptr<const Sprite> white;
    std::shared_ptr<const Sprite> other;

    FrameFingerprintTest() {
        white = loadSprite("white", "#ffffff");
        other = loadSprite("red", "#ff0000");
        GameObject& eye = scene.createObject("Main Camera");
        camera = &eye.addComponent<Camera>();
        // Half the height in view: 10 units over 960 pixels make 96 pixels a unit, which the
        // distances in the tests rely on.
        camera->setOrthographicSize(5.0f);
        sprite = &addSprite("Sprite", {1.0f, 1.0f});
        farSprite = &addSprite("Far", {0.0f, 500.0f});
        mesh = &scene.createObject("Mesh").addComponent<MeshRenderer>();
        mesh->setMesh({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}, {{0, 1, 2}});
        panel = &box("Panel", {270, 200}, {400, 200});
        image = &panel->gameObject().addComponent<Image>();
        label = &box("Label", {0, 0}, {300, 60}, &panel->gameObject()).gameObject().addComponent<Label>();
        label->setText("Cash");
        // The same layers in the same order are handed to the fingerprint, so that it speaks of
        // the frame that is rendered.
        shot.addLayer(canvases);
        shot.addLayer(screens);
        loop.step(1);
    }

    // Writes a small square in one colour as an SVG file and reads its size back; a file whose
    // size cannot be read gives a sprite of size zero. Each name needs to be its own, as it is
    // also the file's name.
    std::shared_ptr<const Sprite> loadSprite(const std::string& name, const std::string& fill) const {
        const std::filesystem::path file = folder.path() / (name + ".svg");
        TemporaryDirectory::writeText(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                            R"(<rect width="10" height="10" fill=")" +
                                                fill + R"("/></svg>)");
        const PixelSize size = readImageSize(file).value_or(PixelSize{});
        return std::make_shared<Sprite>(Sprite{name, size.width, size.height, 100.0f, file});
    }

    // One unit square, so a sprite reaches half a unit to each side of its position, or 48 pixels.
    SpriteRenderer& addSprite(const std::string& name, Vector2 at) {
        GameObject& object = scene.createObject(name);
        object.transform().setPosition({at.x, at.y, 0.0f});
        auto& shown = object.addComponent<SpriteRenderer>();
        shown.setSprite(white);
        shown.setDrawSize(Vector2{1.0f, 1.0f});
        return shown;
    }

    std::uint64_t fingerprint(int width = 540, int height = 960) {
        return shot.drawer().fingerprint(scene, {&canvases, &screens}, width, height);
    }
};

// One step of a test: make acts on the fixture, and changesPicture is what the test expects of the
// next frame.
struct Change {
    const char* what;
    std::function<void(FrameFingerprintTest&)> make;
    bool changesPicture;
};

TEST_F(FrameFingerprintTest, EveryChangeToWhatIsDrawnChangesTheFingerprintAndNothingElseDoes) {
    // The nudge of 0.0005 units is 0.048 pixels at 96 a unit. It starts from where the move before
    // it left the sprite, just as the small turn to 30.5 degrees only means something after the
    // one to 30.
    const std::vector<Change> changes{
        {"a frame in which nothing changed", [](auto&) {}, false},
        {"the same position set again", [](auto& t) { t.sprite->transform().setPosition({1.0f, 1.0f, 0.0f}); }, false},
        {"a sprite out of view moved", [](auto& t) { t.farSprite->transform().setPosition({3.0f, 500.0f, 0.0f}); }, false},
        {"a sprite moved", [](auto& t) { t.sprite->transform().setPosition({1.5f, 1.2f, 0.0f}); }, true},
        // Its copy stays on the same whole pixels.
        {"a sprite nudged by a twentieth of a pixel",
         [](auto& t) { t.sprite->transform().setPosition({1.5f, 1.2005f, 0.0f}); },
         false},
        {"a sprite turned", [](auto& t) { t.sprite->transform().setRotation(30.0f); }, true},
        {"a sprite turned by less than its copies' step", [](auto& t) { t.sprite->transform().setRotation(30.5f); }, false},
        {"a sprite mirrored", [](auto& t) { t.sprite->transform().setLocalYaw(180.0f); }, true},
        {"a sprite swapped", [](auto& t) { t.sprite->setSprite(t.other); }, true},
        {"a sprite tinted", [](auto& t) { t.sprite->setColor({1.0f, 0.5f, 0.5f, 1.0f}); }, true},
        {"a sprite put before another", [](auto& t) { t.sprite->setSortingOrder(5); }, true},
        {"a sprite hidden", [](auto& t) { t.sprite->gameObject().SetActive(false); }, true},
        {"a sprite moved into view", [](auto& t) { t.farSprite->transform().setPosition({0.0f, 0.0f, 0.0f}); }, true},
        {"a mesh reshaped", [](auto& t) { t.mesh->setMesh({{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 1.0f}}, {{0, 1, 2}}); }, true},
        {"a renderer disabled", [](auto& t) { t.mesh->setEnabled(false); }, true},
        {"the camera moved", [](auto& t) { t.camera->transform().setPosition({0.0f, -1.0f, 0.0f}); }, true},
        {"the camera zoomed", [](auto& t) { t.camera->setOrthographicSize(6.0f); }, true},
        {"the background flashed", [](auto& t) { t.camera->setBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f}); }, true},
        {"a label's text", [](auto& t) { t.label->setText("Bank"); }, true},
        {"a label's colour", [](auto& t) { t.label->setColor({1.0f, 0.0f, 0.0f, 1.0f}); }, true},
        {"an image's colour", [](auto& t) { t.image->setColor({0.0f, 0.0f, 1.0f, 1.0f}); }, true},
        {"an image's sprite", [](auto& t) { t.image->setSprite(t.white); }, true},
        {"a panel scrolled", [](auto& t) { t.panel->setAnchoredPosition({250.0f, 200.0f}); }, true},
        {"a panel hidden", [](auto& t) { t.panel->gameObject().SetActive(false); }, true},
        {"the leaderboard shown",
         [](auto& t) {
             // Sign-in comes before the board is shown, with a turn of the loop between them.
             t.leaderboard.initialise();
             t.leaderboard.activate();
             t.leaderboard.authenticate(nullptr);
             t.loop.step(1);
             t.leaderboard.showLeaderboard();
         },
         true},
    };
    for (const Change& change : changes) {
        // Taken afresh for each change, as the changes before it are still in place.
        const std::uint64_t before = fingerprint();
        change.make(*this);
        loop.step(1);
        // Comparing the two truths catches both errors: a change that is missed and a frame that
        // would be drawn for nothing.
        EXPECT_EQ(fingerprint() != before, change.changesPicture) << change.what;
    }
}

// With the screens kept as a picture, what moves wholly under its opaque pixels cannot be seen
// and draws no frame; what moves where the world shows does.
TEST_F(FrameFingerprintTest, WhatMovesWhollyUnderTheKeptScreensLeavesTheFingerprintAsItIs) {
    canvases.setKeepsPicture(true);
    // Spans the full width and the lower 480 of the 960 rows, which is the world from -5 to 0 in
    // height.
    box("Cover", {270, 240}, {540, 480}).gameObject().addComponent<Image>().setColor({0.1f, 0.1f, 0.1f, 1.0f});
    SpriteRenderer& under = addSprite("Under", {0.0f, -3.0f});
    loop.step(1);
    // A frame is rendered first, so that the screens have been drawn once before the fingerprint
    // to compare with is taken.
    shot.render(scene);
    const std::uint64_t shown = fingerprint();

    // The sprite now reaches from -4 to -3, still wholly behind the cover.
    under.transform().setPosition({1.0f, -3.5f, 0.0f});
    loop.step(1);
    EXPECT_EQ(fingerprint(), shown) << "moved under the cover";

    // From 0.5 to 1.5 it lies above the cover's edge at 0.
    under.transform().setPosition({1.0f, 1.0f, 0.0f});
    loop.step(1);
    EXPECT_NE(fingerprint(), shown) << "moved out from under it";
}

TEST_F(FrameFingerprintTest, ABannerAndAnotherFrameSizeChangeTheFingerprint) {
    const std::uint64_t before = fingerprint();
    // Only the width asked for differs; the scene is untouched.
    EXPECT_NE(fingerprint(600, 960), before);
    advertising.createBanner("banner", BannerPosition::TopCenter);
    advertising.showBanner("banner");
    // The banner comes up some frames after it is asked for. The limit of 600 makes a banner that
    // never shows fail the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && !advertising.isBannerVisible(); ++frame) {
        loop.step(1);
    }
    ASSERT_TRUE(advertising.isBannerVisible());
    EXPECT_NE(fingerprint(), before);
}

// A frame that keeps its pixels is drawn again only in the rows where it changed, and comes out
// as the same frame drawn whole does.
TEST_F(FrameFingerprintTest, AFrameDrawnAgainOnlyInItsChangedRowsLooksLikeTheFrameDrawnWhole) {
    canvases.setKeepsPicture(true);
    Image& coverImage = box("Cover", {270, 60}, {540, 120}).gameObject().addComponent<Image>();
    coverImage.setColor({0.1f, 0.1f, 0.1f, 1.0f});
    // Half transparent, so what moves behind it still shows and has to be drawn again.
    box("Glass", {270, 420}, {540, 80}).gameObject().addComponent<Image>().setColor({0.2f, 0.3f, 0.9f, 0.5f});
    SpriteRenderer& soft = addSprite("Soft", {-2.0f, 2.0f});
    soft.setColor({0.3f, 1.0f, 0.3f, 0.6f});
    // A band that covers all but a strip at each side, and behind it a sprite wider than the frame.
    box("Band", {270, 700}, {520, 40}).gameObject().addComponent<Image>().setColor({0.3f, 0.1f, 0.1f, 1.0f});
    // Seven units are 672 pixels, more than the 540 of the frame. Its 0.3 units are about 29 rows
    // and fit behind the band's 40, so it shows only in the 10 pixel strips at the sides, and a
    // move there must not be taken for hidden.
    SpriteRenderer& wide = addSprite("Wide", {0.0f, 2.3f});
    wide.setDrawSize(Vector2{7.0f, 0.3f});
    wide.setColor({0.9f, 0.9f, 0.2f, 1.0f});
    OffscreenRenderer whole{540, 960};
    whole.addLayer(canvases);
    whole.addLayer(screens);
    // Only this renderer keeps its pixels from frame to frame; the other one is left as it is and
    // serves as the measure.
    shot.drawer().setFrameKeepsPixels(true);
    advertising.createBanner("banner", BannerPosition::TopCenter);
    advertising.showBanner("banner");
    for (int frame = 0; frame < 600 && !advertising.isBannerVisible(); ++frame) {
        loop.step(1);
    }
    ASSERT_TRUE(advertising.isBannerVisible());
    // The first frame has nothing to build on and a camera move shifts the whole world, so these
    // two are expected to be drawn whole and the others in part.
    const std::vector<Change> changes{
        {"the first frame", [](auto&) {}, true},
        {"a soft sprite moved behind the banner", [&](auto&) { soft.transform().setPosition({0.2f, 4.8f, 0.0f}); }, false},
        {"a sprite moved", [](auto& t) { t.sprite->transform().setPosition({1.5f, 1.2f, 0.0f}); }, false},
        {"a sprite nudged by a twentieth of a pixel",
         [](auto& t) { t.sprite->transform().setPosition({1.5f, 1.2005f, 0.0f}); },
         false},
        {"a soft sprite moved under the glass", [&](auto&) { soft.transform().setPosition({-2.0f, -0.3f, 0.0f}); }, false},
        {"a sprite wider than the frame moved behind a band open at its sides",
         [&](auto&) { wide.transform().setPosition({0.3f, 2.25f, 0.0f}); },
         false},
        {"a soft sprite moved half out from under the cover",
         [&](auto&) { soft.transform().setPosition({-2.0f, 3.6f, 0.0f}); },
         false},
        {"the cover's colour and a sprite at its edge",
         [&](auto&) {
             // Two changes in one frame, one in the canvases and one in the world, so the rows of
             // both have to be drawn again.
             coverImage.setColor({0.1f, 0.2f, 0.1f, 1.0f});
             soft.transform().setPosition({-1.5f, 3.7f, 0.0f});
         },
         false},
        {"a sprite turned", [](auto& t) { t.sprite->transform().setRotation(30.0f); }, false},
        {"a sprite turned by less than its copies' step", [](auto& t) { t.sprite->transform().setRotation(30.5f); }, false},
        {"a sprite turned by a step", [](auto& t) { t.sprite->transform().setRotation(36.0f); }, false},
        {"a mesh reshaped", [](auto& t) { t.mesh->setMesh({{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 1.0f}}, {{0, 1, 2}}); }, false},
        {"a label's text", [](auto& t) { t.label->setText("Bank"); }, false},
        {"a sprite hidden", [](auto& t) { t.sprite->gameObject().SetActive(false); }, false},
        {"a sprite moved into view", [](auto& t) { t.farSprite->transform().setPosition({0.0f, -4.0f, 0.0f}); }, false},
        {"the camera moved", [](auto& t) { t.camera->transform().setPosition({0.0f, -1.0f, 0.0f}); }, true},
    };
    for (const Change& change : changes) {
        change.make(*this);
        loop.step(1);
        // The result is dropped; the call is made for what it does in the drawer ahead of the
        // render. The other renderer gets the same two calls in the same order.
        fingerprint();
        shot.render(scene);
        whole.drawer().fingerprint(scene, {&canvases, &screens}, 540, 960);
        whole.render(scene);
        int differing = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgba a = shot.pixel(x, y), b = whole.pixel(x, y);
                // A pixel counts once however many of its channels differ; alpha is not compared.
                differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << change.what;
        // The third member says here whether the frame is drawn whole.
        EXPECT_EQ(shot.drawer().worldPixelsDrawn() == whole.drawer().worldPixelsDrawn(), change.changesPicture)
            << change.what;
    }
}

} // namespace
