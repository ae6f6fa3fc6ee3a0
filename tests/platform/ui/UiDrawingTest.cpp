#include "UiFixture.h"

#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

testing::AssertionResult near(Rgba actual, Rgba expected) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}

Rgba bytes(Color c) {
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Draws the fixture's canvas offscreen on a 270 x 480 picture: scale factor 0.5.
struct UiDrawing : testing::Test, UiScene {
    OffscreenRenderer picture{270, 480};
    CanvasLayer layer{scene};

    UiDrawing() : UiScene({270, 480}) { picture.addLayer(layer); }

    Rgba at(Vector2 pixelsFromLowerLeft) const {
        return picture.pixel(static_cast<int>(pixelsFromLowerLeft.x), 479 - static_cast<int>(pixelsFromLowerLeft.y));
    }
};

} // namespace

TEST_F(UiDrawing, ALabelWithColourTagsShowsEachRunInItsColour) {
    RectTransform& panel = element("Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    panel.gameObject().addComponent<Image>().setColor(Color::fromBytes(41, 41, 43, 255));
    RectTransform& text = element("Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &panel.gameObject());
    auto& label = text.gameObject().addComponent<Label>();
    label.setFontSize(96);
    label.setAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.setColor(Color::fromBytes(0, 0, 255, 255));
    label.setText("<color=\"white\">\u2588\u2588</color><color=#FFA800>\u2588\u2588</color>\n\u2588\u2588<color=red>\u2588");
    loop.step(1);
    picture.render(scene);

    const TextLayout& layout = label.updateLayout();
    ASSERT_EQ(layout.runs().size(), 4u);
    const Vector2 origin = label.blockOrigin();
    const float lineHeight = layout.height() / 2.0f;
    for (const PlacedRun& placed : layout.runs()) {
        const Vector2 centre{origin.x + placed.topLeft.x + placed.width / 2, origin.y - placed.topLeft.y - lineHeight / 2};
        const Vector2 pixel = text.transform().worldMatrix().apply(centre);
        EXPECT_TRUE(near(at(pixel), bytes(placed.run.color))) << placed.run.text << " at " << pixel.x << ", " << pixel.y;
    }
    EXPECT_EQ(layout.runs()[2].run.color, Color::fromBytes(0, 0, 255, 255)); // no tag: the label's colour
    EXPECT_TRUE(near(at({15, 240}), {41, 41, 43, 255}));                    // the panel, beside the text
    EXPECT_TRUE(near(at({5, 240}), {0, 0, 0, 255}));                        // the black world, outside it
}

TEST_F(UiDrawing, AButtonHeldDownIsDrawnDarkerAndItsLabelIsNot) {
    RectTransform& rect = box("Button", {270, 480}, {200, 100});
    rect.gameObject().addComponent<Image>().setColor(Color::fromBytes(200, 200, 200, 255));
    rect.gameObject().addComponent<Button>();
    RectTransform& mark = box("Mark", {20, 50}, {20, 20}, &rect.gameObject());
    mark.gameObject().addComponent<Image>().setColor(Color::fromBytes(0, 200, 0, 255));
    loop.step(1);
    picture.render(scene);
    EXPECT_TRUE(near(at({135, 240}), {200, 200, 200, 255}));

    input.push({PointerEvent::Kind::Down, {135, 240}});
    loop.step(1);
    picture.render(scene);
    EXPECT_TRUE(near(at({135, 240}), {156, 156, 156, 255}));
    EXPECT_TRUE(near(at({95, 240}), {0, 200, 0, 255})); // a child of the button keeps its colour
}

TEST_F(UiDrawing, ImagesAreTintedStackedInTreeOrderAndClippedByTheirMask) {
    RectTransform& view = box("View", {270, 480}, {200, 200});
    view.gameObject().addComponent<Image>().setColor(Color::fromBytes(200, 0, 0, 255));
    view.gameObject().addComponent<RectMask>();
    RectTransform& strip = box("Strip", {150, 100}, {300, 100}, &view.gameObject()); // reaches past the view
    strip.gameObject().addComponent<Image>().setColor(Color::fromBytes(0, 200, 0, 255));
    RectTransform& faded = box("Faded", {40, 160}, {60, 60}, &view.gameObject());
    faded.gameObject().addComponent<Image>().setColor(Color::fromBytes(255, 255, 255, 128));
    RectTransform& turned = box("Turned", {270, 120}, {100, 100});
    turned.gameObject().addComponent<Image>().setColor(Color::fromBytes(0, 0, 220, 255));
    turned.transform().setLocalRotation(45.0f);
    loop.step(1);
    picture.render(scene);

    // In pixels: the view spans 85 to 185 across and 190 to 290 up.
    EXPECT_TRUE(near(at({175, 280}), {200, 0, 0, 255}));     // the view
    EXPECT_TRUE(near(at({180, 240}), {0, 200, 0, 255}));     // the strip, inside the view
    EXPECT_TRUE(near(at({195, 240}), {0, 0, 0, 255}));       // the strip beyond the view is clipped
    EXPECT_TRUE(near(at({105, 270}), {228, 128, 128, 255})); // white at half alpha over the red view
    // A turned square, 50 pixels across, stands on its corner around (135, 60).
    EXPECT_TRUE(near(at({135, 60}), {0, 0, 220, 255}));
    EXPECT_TRUE(near(at({135, 90}), {0, 0, 220, 255}));
    EXPECT_TRUE(near(at({113, 38}), {0, 0, 0, 255})); // a corner of the square before it turned
}

TEST_F(UiDrawing, ANestedLayerIsDrawnByItsOwnOrderWithinTheMasksAboveIt) {
    RectTransform& view = box("View", {270, 480}, {200, 200});
    view.gameObject().addComponent<RectMask>();
    RectTransform& overlay = box("Overlay", {100, 100}, {400, 100}, &view.gameObject()); // wider than the view
    overlay.gameObject().addComponent<Image>().setColor(Color::fromBytes(0, 0, 200, 255));
    auto& nested = overlay.gameObject().addComponent<Canvas>();
    nested.setOverrideSorting(true);
    nested.setSortingOrder(9);
    GameObject& bar = scene.createObject("Bar");
    bar.addComponent<Canvas>().setSortingOrder(5);
    RectTransform& stripe = element("Stripe", {0, 0}, {1, 0}, {0.5f, 0}, {0, 460}, {0, 40}, &bar);
    stripe.gameObject().addComponent<Image>().setColor(Color::fromBytes(200, 200, 0, 255));
    loop.step(1);
    picture.render(scene);

    // In pixels the view spans 85 to 185 across, the overlay 215 to 265 up, the stripe 230 to 250.
    EXPECT_TRUE(near(at({135, 240}), {0, 0, 200, 255}));   // the overlay, over the bar made later but sorted lower
    EXPECT_TRUE(near(at({135, 225}), {0, 0, 200, 255}));
    EXPECT_TRUE(near(at({60, 240}), {200, 200, 0, 255}));  // beyond the view the overlay is clipped
    EXPECT_TRUE(near(at({60, 225}), {0, 0, 0, 255}));
}

TEST_F(UiDrawing, ASlicedImageKeepsItsBordersAtTheirSizeAndStretchesItsMiddle) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "framed.svg";
    TemporaryDirectory::writeText(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
<rect x="0" y="0" width="30" height="30" fill="#c80000"/><rect x="10" y="10" width="10" height="10" fill="#0000c8"/></svg>)");
    const auto sprite = std::make_shared<Sprite>(Sprite{"framed", 30, 30, 100.0f, file});
    // 400 x 80 canvas units, 200 x 40 pixels from (35, 220); the 10-unit borders are 5 pixels.
    Image& sliced = box("Sliced", {270, 480}, {400, 80}).gameObject().addComponent<Image>();
    sliced.setSprite(sprite);
    sliced.setSlice({10, 10, 10, 10});
    loop.step(1);
    picture.render(scene);
    EXPECT_TRUE(near(at({37, 240}), {200, 0, 0, 255}));  // the left border
    EXPECT_TRUE(near(at({45, 240}), {0, 0, 200, 255}));  // the middle begins 5 pixels in
    EXPECT_TRUE(near(at({135, 222}), {200, 0, 0, 255})); // the bottom border
    EXPECT_TRUE(near(at({135, 240}), {0, 0, 200, 255}));
    EXPECT_TRUE(near(at({232, 240}), {200, 0, 0, 255})); // the right border

    sliced.setSlice({});
    picture.render(scene);
    EXPECT_TRUE(near(at({45, 240}), {200, 0, 0, 255})) << "stretched whole, the border spans a third";
}
