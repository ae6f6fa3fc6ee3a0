/*
 * Checks where scripted presses, releases and drags end up: on a button, toggle or scroll view, or
 * on the physics world behind, where a Probe counts taps. UiOverWorld lays one button over a
 * collider and Strip puts ten button cells in a masked scroll view over another; both step a frame
 * while being built, so everything is placed before the first press. The tests queue pointer
 * events and step the loop to deliver them, then compare clicks, scroll position and probe taps.
 * At the default screen size a pixel equals a canvas unit.
 */
#include "UiFixture.h"

#include "../Probe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using Kind = PointerEvent::Kind;

// A factory collider filling the middle of the screen, and a button over part of it.
struct UiOverWorld : UiScene {
    // These point into components owned by objects of the scene, so they hold as long as those
    // objects are not destroyed.
    Probe* world = nullptr;
    Button* button = nullptr;
    Image* buttonImage = nullptr;
    int clicks = 0;

    UiOverWorld() {
        GameObject& camera = scene.createObject("Main Camera");
        camera.addComponent<Camera>().setOrthographicSize(5.0f);
        GameObject& floor = scene.createObject("Floor");
        floor.addComponent<BoxCollider>().setSize({5.0f, 5.0f}); // 480 x 480 pixels around the centre
        world = &floor.addComponent<Probe>();
        RectTransform& rect = box("Button", {270, 480}, {200, 100});
        // A press finds the button through this image: once it is disabled or no raycast target,
        // the press goes on to the world.
        buttonImage = &rect.gameObject().addComponent<Image>();
        button = &rect.gameObject().addComponent<Button>();
        // The listener captures this, so the struct must not be copied or moved after it is built.
        button->onClickEvent().addListener([this] { ++clicks; });
        loop.step(1);
    }
};

struct PressCase {
    const char* what;
    // Called after the constructor's frame and right before the press, so its change must already
    // count in the frame that handles the press.
    std::function<void(UiOverWorld&)> arrange;
    Vector2 press;
    Vector2 release;
    int clicks;
    int worldTaps;
};

const Vector2 onButton{270, 480};
// Clear of the button, whose lower edge is at 430, but still on the floor, which spans 240 to 720
// in height.
const Vector2 besideButton{270, 300};

// The press decides who owns the gesture. When it starts on the button and ends beside it, the
// button does not click and the world gets no tap either.
const PressCase pressCases[] = {
    {"press and release on the button", [](UiOverWorld&) {}, onButton, onButton, 1, 0},
    {"press beside the button reaches the world", [](UiOverWorld&) {}, besideButton, besideButton, 0, 1},
    {"released off the button", [](UiOverWorld&) {}, onButton, besideButton, 0, 0},
    {"a button that is not interactable still covers the world",
     [](UiOverWorld& ui) { ui.button->setInteractable(false); }, onButton, onButton, 0, 0},
    {"a hidden button covers nothing", [](UiOverWorld& ui) { ui.button->gameObject().SetActive(false); }, onButton,
     onButton, 0, 1},
    {"an image that is no raycast target lets the press through",
     [](UiOverWorld& ui) { ui.buttonImage->setRaycastTarget(false); }, onButton, onButton, 0, 1},
    {"a disabled image lets the press through", [](UiOverWorld& ui) { ui.buttonImage->setEnabled(false); }, onButton,
     onButton, 0, 1},
};

} // namespace

TEST(UiInput, APressOnTheInterfaceNeverReachesTheWorldBeneath) {
    for (const PressCase& c : pressCases) {
        // A new scene for each case, since arrange changes the button and both counts must start
        // from 0.
        UiOverWorld ui;
        c.arrange(ui);
        ui.pointer(Kind::Down, c.press);
        ui.loop.step(1);
        ui.pointer(Kind::Up, c.release);
        ui.loop.step(1);
        EXPECT_EQ(ui.clicks, c.clicks) << c.what;
        EXPECT_EQ(ui.world->taps, c.worldTaps) << c.what;
    }
}

TEST(UiInput, AControlIsHeldFromItsPressUntilTheReleaseOrADragWhenInteractable) {
    UiOverWorld ui;
    ui.pointer(Kind::Down, onButton);
    ui.loop.step(1);
    EXPECT_TRUE(ui.button->isHeld());
    // Read back without a frame in between, so isHeld has to answer to the interactable flag at
    // once, even in the middle of a press.
    ui.button->setInteractable(false);
    EXPECT_FALSE(ui.button->isHeld());
    ui.button->setInteractable(true);
    // A release away from the button still ends the hold, though it gives no click; the one click
    // counted below comes from the later tap.
    ui.pointer(Kind::Up, besideButton);
    ui.loop.step(1);
    EXPECT_FALSE(ui.button->isHeld());
    ui.tap(onButton);
    EXPECT_FALSE(ui.button->isHeld());
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiInput, ATapInOneFrameClicksAndReplacedListenersAloneHearIt) {
    UiOverWorld ui;
    ui.tap(onButton);
    EXPECT_EQ(ui.clicks, 1);
    int replaced = 0;
    ui.button->onClickEvent().removeAllListeners();
    ui.button->onClickEvent().addListener([&] { ++replaced; });
    ui.tap(onButton);
    ui.tap(besideButton);
    // Still the click from before the listeners were removed. The second tap was heard by the new
    // listener alone, and the third missed the button and went to the world.
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(ui.world->taps, 1);
}

TEST(UiInput, APressRightAfterTheScreenChangedSizeFindsTheControlsWhereTheyNowAre) {
    UiOverWorld ui;
    // The scale factor goes from 1 to 2, so the button's centre moves from (270, 480) to (540,
    // 960). Its old rectangle, 170 to 370 across and 430 to 530 up, would miss the tap.
    ui.scene.setScreenSize({1080, 1920});
    ui.tap({540, 960}); // the button's new centre, before the frame's own layout pass
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiInput, TheCanvasDrawnLastTakesThePress) {
    UiOverWorld ui;
    GameObject& overlay = ui.scene.createObject("Overlay");
    overlay.addComponent<Canvas>().setSortingOrder(5);
    // Anchors in opposite corners with a sizeDelta of 0 fill the canvas, so the cover lies over
    // the whole button.
    RectTransform& cover = ui.element("Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &overlay);
    cover.gameObject().addComponent<Image>();
    auto& closer = cover.gameObject().addComponent<Button>();
    int closed = 0;
    closer.onClickEvent().addListener([&] { ++closed; });
    ui.loop.step(1);
    ui.tap(onButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui.clicks, 0);

    // The cover still fills the screen but now sorts below the button's canvas at 0. No separate
    // frame runs first, so the tap's own frame must go by the new order.
    overlay.getComponent<Canvas>()->setSortingOrder(-1);
    ui.tap(onButton);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiInput, ANestedCanvasThatOverridesSortingIsALayerOfItsOwn) {
    UiOverWorld ui; // the button lies on the fixture's canvas, sorting order 0
    GameObject& bar = ui.scene.createObject("TopBar");
    bar.addComponent<Canvas>().setSortingOrder(5);
    RectTransform& barCover = ui.element("Cover", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &bar);
    barCover.gameObject().addComponent<Image>();
    int barPresses = 0;
    barCover.gameObject().addComponent<Button>().onClickEvent().addListener([&] { ++barPresses; });
    RectTransform& overlay = ui.element("Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    overlay.gameObject().addComponent<Image>();
    auto& nested = overlay.gameObject().addComponent<Canvas>();
    int overlayPresses = 0;
    overlay.gameObject().addComponent<Button>().onClickEvent().addListener([&] { ++overlayPresses; });
    ui.loop.step(1);

    ui.tap(onButton); // the overlay is drawn with its tree, under the top bar
    // The nested canvas needs the override for its sorting order to count; 10 then puts it above
    // the bar's 5.
    nested.setOverrideSorting(true);
    nested.setSortingOrder(10);
    ui.tap(onButton); // now over the top bar
    // At order 5 the bar would take the next tap ahead of both other canvases, so it is switched
    // off first.
    bar.SetActive(false);
    nested.setSortingOrder(-1);
    ui.tap(onButton); // now under the fixture's canvas, though nested in it: the button takes it
    // The three taps went to the bar, the overlay and the button in turn, one each.
    EXPECT_EQ(barPresses, 1);
    EXPECT_EQ(overlayPresses, 1);
    EXPECT_EQ(ui.clicks, 1);
}

using UiControls = UiFixture;

TEST_F(UiControls, AToggleFlipsOnClickShowsItsMarkAndTellsItsListeners) {
    RectTransform& rect = box("Toggle", {100, 100}, {60, 60});
    rect.gameObject().addComponent<Image>();
    GameObject& mark = box("Checkmark", {0, 0}, {40, 40}, &rect.gameObject()).gameObject();
    auto& toggle = rect.gameObject().addComponent<Toggle>();
    toggle.setMarkPath("Checkmark");
    std::vector<bool> heard;
    toggle.onValueChanged().addListener([&](bool on) { heard.push_back(on); });
    loop.step(1);
    // The mark was created active; the first frame hides it because the toggle starts off.
    EXPECT_FALSE(mark.activeSelf());

    tap({100, 100}); // on the toggle's background
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.activeSelf());
    tap({100, 100}); // now on the mark, a child: still the toggle's
    EXPECT_FALSE(toggle.isOn());
    // The mark follows at once but no listener is told, so heard ends with the two clicks alone.
    toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

namespace {

// A horizontal strip of ten 100-unit cells with buttons, in a 300 x 200 view at the screen's
// centre; the content is 1100 units wide, so it scrolls from 0 to -800.
struct Strip : UiFixture {
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    Probe* world = nullptr;
    std::vector<int> clicked;

    Strip() {
        GameObject& camera = scene.createObject("Main Camera");
        camera.addComponent<Camera>().setOrthographicSize(5.0f);
        GameObject& floor = scene.createObject("Floor");
        floor.addComponent<BoxCollider>().setSize({10.0f, 10.0f});
        world = &floor.addComponent<Probe>();

        RectTransform& viewport = box("Scroll View", {270, 480}, {300, 200});
        viewport.gameObject().addComponent<Image>();
        viewport.gameObject().addComponent<RectMask>();
        view = &viewport.gameObject().addComponent<ScrollView>();
        // Stretched over the 300-unit view and 800 wider: 1100 units, which is ten cells of 100,
        // nine gaps of 10 and 5 of padding at either end. With the pivot on the left edge, an
        // anchored x of 0 shows the left end and -800 the right one.
        content = &element("Content", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {800, 0}, &viewport.gameObject());
        auto& grid = content->gameObject().addComponent<GridLayout>();
        grid.setCellSize({100, 180});
        grid.setSpacing({10, 0});
        grid.setPadding({5, 5, 10, 10});
        grid.setConstraint(GridLayout::Constraint::FixedRowCount, 1);
        for (int i = 0; i < 10; ++i) {
            // The position and size given here do not last: the grid places the cells in the first
            // frame, cell 0 from 125 to 225 on screen and each next one 110 further on.
            GameObject& cell = box("Cell", {0, 0}, {1, 1}, &content->gameObject()).gameObject();
            cell.addComponent<Image>();
            // The index is captured by value because the listener outlives this turn of the loop.
            cell.addComponent<Button>().onClickEvent().addListener([this, i] { clicked.push_back(i); });
        }
        loop.step(1);
    }

    float scrolled() const { return content->anchoredPosition().x; }

    // Presses at from, moves to each point in its own frame, and releases at the last.
    void drag(Vector2 from, std::initializer_list<Vector2> path) {
        pointer(Kind::Down, from);
        loop.step(1);
        Vector2 last = from;
        for (Vector2 point : path) {
            pointer(Kind::Move, point);
            loop.step(1);
            last = point;
        }
        // The release repeats the last point, so it adds no movement of its own.
        pointer(Kind::Up, last);
        loop.step(1);
    }
};

} // namespace

TEST_F(Strip, DraggingScrollsTheContentWithinItsEndsAndClicksNothing) {
    // Without inertia the content stops with the pointer, which makes the positions below exact.
    view->setInertia(false);
    // Cell 1 spans 235 to 335 on screen, so the press at 300 lands on it.
    const Button& firstCell = *content->gameObject().child(1).getComponent<Button>();
    pointer(Kind::Down, {300, 480});
    loop.step(1);
    EXPECT_TRUE(firstCell.isHeld());
    pointer(Kind::Move, {260, 480});
    loop.step(1);
    EXPECT_FALSE(firstCell.isHeld()); // the press became a drag
    // Going back to where the press began returns the content to 0, from which the drags below are
    // counted. The release is over the same cell again, yet it must not click after a drag.
    pointer(Kind::Up, {300, 480});
    loop.step(1);
    struct DragCase {
        Vector2 from;
        std::initializer_list<Vector2> path;
        float scrolled;
    };
    // The cases build on each other, as the scroll is not reset. The first moves by 300 - 200 =
    // 100, counted from the press itself. The second asks for 1300 more and stops at -800; the
    // third gives back 1250 and stops at 0.
    const DragCase drags[] = {
        {{300, 480}, {{295, 480}, {250, 470}, {200, 500}}, -100}, // follows the pointer along x only
        {{400, 480}, {{0, 480}, {-400, 480}, {-900, 480}}, -800}, // stops at the right end
        {{150, 480}, {{400, 480}, {1400, 480}}, 0},               // and at the left end
    };
    for (const DragCase& d : drags) {
        drag(d.from, d.path);
        EXPECT_FLOAT_EQ(scrolled(), d.scrolled);
    }
    EXPECT_TRUE(clicked.empty());
    // The floor lies behind the whole screen, so a press that slipped past the view would be
    // counted here.
    EXPECT_EQ(world->taps, 0);
}

TEST_F(Strip, ATapClicksTheVisibleCellUnderItAndNoCellOutsideTheView) {
    view->setInertia(false);
    tap({180, 480}); // cell 0 spans 125 to 225 on screen
    // The drag covers 220 pixels, two cells with their gaps, so cell 2 stops exactly where cell 0
    // was.
    drag({400, 480}, {{300, 480}, {180, 480}}); // scrolled by -220: cell 2 now spans 125 to 225
    ASSERT_FLOAT_EQ(scrolled(), -220.0f);
    tap({180, 480});
    // Cell 1 has moved to 15 to 115, left of the view's edge at 120, so the mask keeps it from
    // taking the tap.
    tap({60, 480}); // cell 1 lies here, but outside the view
    EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
    EXPECT_EQ(world->taps, 1); // only the tap outside the view reached the world
}

TEST_F(Strip, ReleasedWithSpeedTheContentGlidesOnSlowsAndStopsAtAnEnd) {
    // Inertia is left on here, and the steady 20 pixels a frame give the content a leftward,
    // negative speed at the release.
    drag({400, 480}, {{380, 480}, {360, 480}, {340, 480}});
    const float released = scrolled();
    EXPECT_LT(view->velocity().x, 0.0f);
    loop.step(10);
    EXPECT_LT(scrolled(), released);
    const float speedAfterTen = view->velocity().x;
    loop.step(10);
    // The velocity is negative, so a greater value means a slower glide.
    EXPECT_GT(view->velocity().x, speedAfterTen); // slowing down
    loop.step(600);
    // The speed has to reach exactly 0, not merely shrink towards it.
    EXPECT_EQ(view->velocity().x, 0.0f);
    EXPECT_GE(scrolled(), -800.0f);

    // The pointer moves 280 pixels to the right in three frames. The glide covers what is left to
    // the end, where it must stop at 0 and lose its speed.
    drag({130, 480}, {{200, 480}, {300, 480}, {410, 480}}); // fast to the left end
    loop.step(120);
    EXPECT_FLOAT_EQ(scrolled(), 0.0f);
    EXPECT_EQ(view->velocity().x, 0.0f);
}

TEST(UiInput, ACellAddedWhileTheWindowIsHiddenIsPlacedBeforeAPressCanReachIt) {
    for (const bool shownAgain : {false, true}) {
        UiScene ui;
        RectTransform& content = ui.element("Content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {540, 100});
        auto& grid = content.gameObject().addComponent<GridLayout>();
        grid.setCellSize({100, 100});
        grid.setConstraint(GridLayout::Constraint::FixedRowCount, 1);
        ui.box("First cell", {0, 0}, {10, 10}, &content.gameObject());
        ui.loop.step(1);
        ui.loop.setHidden(true);
        // Added after the last visible frame, so no layout pass has given this cell its place yet.
        RectTransform& added = ui.box("Added cell", {0, 0}, {10, 10}, &content.gameObject());
        added.gameObject().addComponent<Image>();
        int clicks = 0;
        added.gameObject().addComponent<Button>().onClickEvent().addListener([&clicks] { ++clicks; });
        ui.loop.step(3);
        // The first round stays hidden for the tap, and the second shows the window again just
        // before it.
        ui.loop.setHidden(!shownAgain);
        // The row starts in the screen's top left corner, so its second cell spans 100 to 200
        // across and 860 to 960 up. Left unplaced, the cell would be a 10-unit box around (0,
        // 860), and the tap would miss it.
        ui.tap({150, 910}); // the second place of the row
        EXPECT_EQ(clicks, 1) << (shownAgain ? "shown again" : "still hidden, pressed by a scripted finger");
    }
}
