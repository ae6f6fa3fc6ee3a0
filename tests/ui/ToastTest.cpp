/*
 * Drives the toast through a headless game and checks its text, its fade, its place above the
 * other canvases and its way with presses. A line goes in through SceneUi and is read back from
 * the Panel's toast, while the box is looked up by its scene path at each call. Time moves only
 * through frames() and seconds(), so each check depends on the sum of the steps before it.
 */
#include "support/HeadlessGame.h"

#include "model/Brain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Finger.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scene/SceneUi.h"
#include "ui/Panel.h"
#include "ui/Toast.h"

namespace {

constexpr const char* line = "The advert is not available right now.";

class ToastTest : public HeadlessGame {
protected:
    Toast& toast() { return *Panel::self()->toast(); }
    GameObject& box() { return *scene->find("Panel/ToastCanvas/Box"); }
    float textAlpha() { return box().find("Text")->getComponent<Label>()->color().a; }
    Vector2 centreOf(const GameObject& object) {
        const Rect area = object.getComponent<RectTransform>()->screenRect();
        return (area.min + area.max) * 0.5f;
    }
};

TEST_F(ToastTest, ALineShowsOverEveryScreenHoldsThenFadesAndIsGoneAfterTwoSeconds) {
    ASSERT_NE(Panel::self()->toast(), nullptr);
    EXPECT_EQ(toast().line(), "") << "nothing shows before a line is given";
    EXPECT_EQ(scene->ui().canvasesInDrawOrder().back(), box().parent()->getComponent<Canvas>())
        << "drawn over the panel, the top bar and the overlays";

    SceneUi::current().showToast(line);
    frames(1);
    EXPECT_EQ(toast().line(), line);
    EXPECT_TRUE(box().activeInHierarchy());
    EXPECT_FALSE(Panel::self()->isShowingOverlay()) << "it is no overlay";
    EXPECT_FALSE(Brain::world().stopUpdate) << "it pauses nothing";

    // The steps add up to 1.4, 1.75 and 2.05 seconds: before the fade, inside it and past the end.
    seconds(1.4);
    EXPECT_EQ(toast().line(), line);
    EXPECT_FLOAT_EQ(textAlpha(), 1.0f) << "full strength at first";
    seconds(0.35);
    EXPECT_GT(textAlpha(), 0.0f);
    EXPECT_LT(textAlpha(), 1.0f) << "fading towards the end";
    seconds(0.3);
    EXPECT_EQ(toast().line(), "");
    EXPECT_FALSE(box().activeInHierarchy()) << "gone after about two seconds";
}

TEST_F(ToastTest, ANewLineReplacesTheOneShowingAndStartsItsTimeAgain) {
    SceneUi::current().showToast("first");
    seconds(1.8);
    SceneUi::current().showToast(line);
    // By now 3.2 seconds have passed since "first", so full strength is possible only if the
    // second line started its own time.
    seconds(1.4);
    EXPECT_EQ(toast().line(), line);
    EXPECT_FLOAT_EQ(textAlpha(), 1.0f);
}

TEST_F(ToastTest, APressOnTheButtonUnderTheToastReachesTheButton) {
    Brain::world().setCash(500.0);
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    frames(2);
    GameObject& gather = *scene->find("Panel/OverlayCollectCanvas/OverlayCollect/ButtonGather");
    SceneUi::current().showToast(line);
    frames(1);
    // Moves the toast so that it covers the button's middle, wherever the layout puts the two.
    auto& placement = *box().getComponent<RectTransform>();
    const float scale = Canvas::rootCanvasOf(box())->scaleFactor();
    // The centres are in screen pixels but the anchored position is in canvas units: at a scale of
    // 2, a gap of 100 pixels is a move of 50 units.
    placement.setAnchoredPosition(placement.anchoredPosition() + (centreOf(gather) - centreOf(box())) * (1.0f / scale));
    // Applies the move at once, before the check below reads the rectangle.
    scene->ui().layout();
    ASSERT_TRUE(box().getComponent<RectTransform>()->screenRect().contains(centreOf(gather)));

    Finger finger(*scene, input);
    ASSERT_TRUE(finger.tap(gather)) << "the press goes through the toast";
    frames(1);
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_DOUBLE_EQ(Brain::world().cash(), 0.0) << "the button was pressed";
}

} // namespace
