/*
 * Checks how rectangles follow from anchors, pivots, offsets and size deltas, and how a grid and a
 * layout-pass listener take part. Expected rectangles are {min, max} in screen pixels with y
 * growing upwards, while elements are set up in canvas units, so the canvas scale factor links the
 * two. The first test builds a fresh scene per table row; the others use a fixture whose screen
 * starts at 540 x 960. Screen rectangles are read after a layout pass, sizes in the last test
 * without one.
 */
#include "UiFixture.h"

#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutPassListener.h"

#include <gtest/gtest.h>

namespace {

// One element on one screen: anchors and pivot are fractions, offset and size are canvas units,
// and scaleFactor and screenRect are the expected results.
struct AnchorCase {
    const char* what;
    Vector2 screen;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scaleFactor;
    Rect screenRect;
};

// The expected factors equal the smaller of width / 540 and height / 960, so 1280 x 960 stays at
// 1. Traced for the bar at twice the pixels: its anchors sit at the top edge, 1920; the offset of
// -55 units puts the pivot, the bar's top, at 1920 - 110 = 1810, and 120 units of height reach
// down to 1570.
const AnchorCase anchorCases[] = {
    {"centred box", {540, 960}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1.0f, {{220, 455}, {320, 505}}},
    {"stretched over the screen", {540, 960}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1.0f, {{0, 0}, {540, 960}}},
    {"bar under the top edge", {540, 960}, {0, 1}, {1, 1}, {0.5f, 1}, {0, -55}, {0, 120}, 1.0f, {{0, 785}, {540, 905}}},
    {"the same bar at twice the pixels", {1080, 1920}, {0, 1}, {1, 1}, {0.5f, 1}, {0, -55}, {0, 120}, 2.0f,
     {{0, 1570}, {1080, 1810}}},
    {"bottom panel on a taller phone", {540, 1170}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 300}, 1.0f,
     {{0, 0}, {540, 300}}},
    {"centred box on a wide screen", {1280, 960}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 1.0f,
     {{590, 430}, {690, 530}}},
    {"corner badge with an offset", {540, 960}, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 20}, 1.0f, {{480, 10}, {530, 30}}},
    {"inset frame on a small screen", {270, 480}, {0, 0}, {1, 1}, {0, 0}, {20, 20}, {-40, -40}, 0.5f,
     {{10, 10}, {260, 470}}},
};

} // namespace

TEST(UiLayout, AnchorsPivotPositionAndSizeDeltaResolveToPixelsOnEveryScreen) {
    for (const AnchorCase& c : anchorCases) {
        UiScene ui(c.screen);
        RectTransform& rect = ui.element("Element", c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ui.canvas().layout();
        EXPECT_FLOAT_EQ(ui.canvas().scaleFactor(), c.scaleFactor) << c.what;
        expectRectNear(rect.screenRect(), c.screenRect, c.what);
        EXPECT_TRUE(rect.containsScreenPoint(c.screenRect.center())) << c.what;
        EXPECT_FALSE(rect.containsScreenPoint(c.screenRect.max + Vector2{1, 1})) << c.what;
    }
}

struct UiLayoutPass : UiFixture {};

TEST_F(UiLayoutPass, AnchoredPositionsSurviveResizesAndFollowLocalPositionWrites) {
    RectTransform& bar = element("Image", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 100});
    RectTransform& badge = element("Badge", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, &bar.gameObject());
    canvas().layout();
    // The bar's bottom edge, measured from the top of the screen in pixels.
    EXPECT_FLOAT_EQ((bar.sizeDelta().y - bar.anchoredPosition().y) * canvas().scaleFactor(), 120.0f);
    // The bar spans y 840 to 940, and a size delta of -40 about a centred pivot takes 20 off each
    // side.
    expectRectNear(badge.screenRect(), {{20, 860}, {520, 920}}, "badge inside the bar");

    // A script moves the bar 55 units down through its local position.
    const Vector3 local = bar.transform().localPosition();
    bar.transform().setLocalPosition({0, local.y - 55, 0});
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, -75.0f);

    // The offset in units has to survive the doubled scale: the top edge lies 75 * 2 = 150 pixels
    // below 1920, the bottom edge (75 + 100) * 2 = 350.
    scene.setScreenSize({1080, 1920});
    canvas().layout();
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, -75.0f);
    expectRectNear(bar.screenRect(), {{0, 1920 - 350}, {1080, 1920 - 150}}, "bar after the resize");
    expectRectNear(badge.screenRect(), {{40, 1610}, {1040, 1730}}, "badge after the resize");
}

TEST_F(UiLayoutPass, AGridPlacesItsActiveCellsInRowsOrColumnsInsideItsPadding) {
    struct GridCase {
        const char* what;
        GridLayout::Axis axis;
        GridLayout::Constraint constraint;
        int count;
        float contentWidth;
        std::vector<Vector2> cellTopLefts; // canvas units from the content's upper-left corner
    };
    // Cells step by size plus spacing, 110 across and 160 down, from the padding's left 5 and top
    // 8. Of 240 units, 240 - 5 - 7 = 228 hold two cells (210) but not three (320); the fixed row
    // counts ignore the width of 100.
    const GridCase cases[] = {
        {"one row of all cells", GridLayout::Axis::Horizontal, GridLayout::Constraint::FixedRowCount, 1, 100,
         {{5, -8}, {115, -8}, {225, -8}, {335, -8}}},
        {"rows as wide as the content allows", GridLayout::Axis::Horizontal, GridLayout::Constraint::Flexible, 1, 240,
         {{5, -8}, {115, -8}, {5, -168}, {115, -168}}},
        {"two rows filled column by column", GridLayout::Axis::Vertical, GridLayout::Constraint::FixedRowCount, 2, 100,
         {{5, -8}, {5, -168}, {115, -8}, {115, -168}}},
    };
    for (const GridCase& c : cases) {
        // Anchor and pivot at the upper-left put the content's corner at pixel (0, 960), which the
        // conversion below relies on.
        RectTransform& content = element("Content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {c.contentWidth, 400});
        auto& grid = content.gameObject().addComponent<GridLayout>();
        grid.setCellSize({100, 150});
        grid.setSpacing({10, 10});
        grid.setPadding({5, 7, 8, 0});
        grid.setStartAxis(c.axis);
        grid.setConstraint(c.constraint, c.count);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            // The grid has to replace this 10 x 10 size with its own 100 x 150.
            cells.push_back(&box("Cell", {0, 0}, {10, 10}, &content.gameObject()));
        }
        cells[2]->gameObject().SetActive(false); // hidden cells take no place
        cells.erase(cells.begin() + 2);
        canvas().layout();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Vector2 topLeft = c.cellTopLefts[i] + Vector2{0, 960};
            expectRectNear(cells[i]->screenRect(), {topLeft - Vector2{0, 150}, topLeft + Vector2{100, 0}},
                           std::string(c.what) + ", cell " + std::to_string(i));
        }
        content.gameObject().destroy();
        scene.flushDestroyed();
    }
}

namespace {

// Keeps a strip exactly one row of all its cells wide, as the panel's tabs do.
class StripWidth : public Component, public LayoutPassListener {
public:
    int passes = 0;

    // Needs a RectTransform and a GridLayout on the same object and a canvas above it.
    void onLayoutPass() override {
        ++passes;
        auto& content = *gameObject().getComponent<RectTransform>();
        const auto& grid = *gameObject().getComponent<GridLayout>();
        const Canvas& canvas = *Canvas::rootCanvasOf(gameObject());
        Vector2 size = content.sizeDelta();
        size.x = static_cast<float>(grid.padding().left + grid.padding().right) +
                 (grid.cellSize().x + grid.spacing().x) * static_cast<float>(gameObject().childCount());
        // With anchors stretched across the canvas, the size delta is the difference from the
        // canvas width in units; the last cell has no gap after it, so one spacing goes too. For
        // 13 cells: 15 + 13 * 132 - 540 - 12 = 1179, a row 1719 wide.
        size.x -= canvas.pixelRect().width() / canvas.scaleFactor() + grid.spacing().x;
        content.setSizeDelta(size);
    }
};

} // namespace

TEST_F(UiLayoutPass, ListenersRunEachPassBeforeTheRectanglesWhileLiveAndStarted) {
    scene.setScreenSize({1080, 1920});
    RectTransform& content = element("Content", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& grid = content.gameObject().addComponent<GridLayout>();
    grid.setCellSize({120, 200});
    grid.setSpacing({12, 0});
    grid.setPadding({6, 9, 0, 0});
    for (int i = 0; i < 13; ++i) {
        box("Cell", {0, 0}, {1, 1}, &content.gameObject());
    }
    auto& strip = content.gameObject().addComponent<StripWidth>();
    canvas().layout();
    EXPECT_EQ(strip.passes, 0); // not started yet

    loop.step(1); // starts it; the frame ends with a layout pass
    EXPECT_EQ(strip.passes, 1);
    const float expected = 6 + 9 + 13 * (120 + 12) - 540 - 12;
    EXPECT_FLOAT_EQ(content.sizeDelta().x, expected);
    EXPECT_FLOAT_EQ(content.rect().width(), 540 + expected); // resolved in the same pass

    // An inactive object gets no passes, so two more frames leave the count at 1.
    content.gameObject().SetActive(false);
    loop.step(2);
    EXPECT_EQ(strip.passes, 1);
}

TEST_F(UiLayoutPass, SizesFollowTheParentAtOnceWithoutWaitingForAPass) {
    RectTransform& panel = element("Panel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 370});
    // Stretched in the panel, the view is 370 - 70 = 300 high. Nothing in this test calls
    // layout(), so sizes must come from the parent's current values.
    RectTransform& view = element("Scroll View", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -35}, {0, -70}, &panel.gameObject());
    EXPECT_EQ(view.rect().size(), (Vector2{540, 300}));
    panel.setSizeDelta({0, 400});
    EXPECT_EQ(view.rect().size(), (Vector2{540, 330}));
    scene.setScreenSize({1080, 2340}); // scale factor 2: a canvas 540 x 1170 units
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f);
    EXPECT_EQ(canvas().pixelRect().size(), (Vector2{1080, 2340}));
    // The panel's height is a fixed 400 units, so the taller screen leaves the view at 330.
    EXPECT_EQ(view.rect().size(), (Vector2{540, 330}));
    EXPECT_EQ(canvasObject->getComponent<RectTransform>()->rect().size(), (Vector2{540, 1170}));
}
