/*
 * Moves a content rectangle with the pointer and lets it glide after release. A drag records where
 * pointer and content started, and each move places the content from that start, clamps it and
 * updates a smoothed speed. Once the drag ends, update carries the content on at that speed until
 * it is slow enough or reaches an edge. Positions and speeds are in the space of the content's
 * parent, so pointer and view are converted to it first.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// Speeds below this, in units per second, end a glide.
constexpr float stopSpeed = 1.0f;
// How quickly the measured drag speed follows the pointer, per second.
constexpr float speedFollowRate = 10.0f;

struct Span {
    float low;
    float high;
};

// The correction along one axis that brings content back over view; start is the side
// short content keeps to.
float correction(Span view, Span content, bool startIsLow) {
    // Content that fits is aligned to its start: with view 0 to 100 and content 20 to 60, a low
    // start gives -20 and a high start gives 40.
    if (content.high - content.low <= view.high - view.low) {
        return startIsLow ? view.low - content.low : view.high - content.high;
    }
    // Longer content may not leave a gap: with view 0 to 100, content 10 to 210 gives -10, and
    // content -150 to 50 gives 50 through the next check.
    if (content.low > view.low) {
        return view.low - content.low;
    }
    if (content.high < view.high) {
        return view.high - content.high;
    }
    return 0.0f;
}

// The view's box in the space of the content's parent. All four corners are included because under
// rotation two opposite ones no longer bound the rectangle.
Rect inParentOf(const RectTransform& content, const RectTransform& view) {
    const GameObject* parent = content.gameObject().parent();
    const Affine2 toParent = parent ? parent->transform().worldMatrix().inverse() : Affine2{};
    const Affine2 viewToParent = toParent * view.transform().worldMatrix();
    const Rect r = view.rect();
    Rect box = Rect::around(viewToParent.apply(r.min));
    box.include(viewToParent.apply(r.max));
    box.include(viewToParent.apply({r.min.x, r.max.y}));
    box.include(viewToParent.apply({r.max.x, r.min.y}));
    return box;
}

} // namespace

RectTransform* ScrollView::content() const {
    GameObject* object = gameObject().find(contentPath);
    return object ? object->getComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollView::viewport() const {
    GameObject* object = gameObject().find(viewportPath);
    return object ? object->getComponent<RectTransform>() : nullptr;
}

Vector2 ScrollView::pointerInContentSpace(const RectTransform& content, Vector2 pixels) const {
    const GameObject* parent = content.gameObject().parent();
    // Screen pixels are taken as world coordinates here, so the parent's inverse matrix is the
    // whole conversion.
    return parent ? parent->transform().worldMatrix().inverse().apply(pixels) : pixels;
}

void ScrollView::beginDrag(Vector2 pixels) {
    RectTransform* area = content();
    if (!area) {
        return;
    }
    dragging = true;
    velocity_ = {};
    pointerStart = pointerInContentSpace(*area, pixels);
    contentStart = area->anchoredPosition();
    lastContentPosition = contentStart;
}

void ScrollView::drag(Vector2 pixels) {
    RectTransform* area = content();
    if (!dragging || !area) {
        return;
    }
    const Vector2 moved = pointerInContentSpace(*area, pixels) - pointerStart;
    // Measured from the start of the drag, not from the last move, so clamping adds no drift: a
    // pointer that overshoots an edge must come back as far before the content follows.
    area->setAnchoredPosition(contentStart + Vector2{horizontal_ ? moved.x : 0.0f, vertical_ ? moved.y : 0.0f});
    clampContent();
    const Vector2 now = area->anchoredPosition();
    const float dt = static_cast<float>(scene().time().unscaledDeltaTime());
    // Without elapsed time there is no speed to measure, and the division would fail.
    if (dt > 0.0f) {
        const Vector2 frameSpeed = (now - lastContentPosition) * (1.0f / dt);
        // The share of the new speed taken in: 0.2 for a frame of 0.02 s, and capped at 1 from 0.1
        // s on so that it cannot overshoot.
        const float follow = std::min(1.0f, dt * speedFollowRate);
        velocity_ = velocity_ + (frameSpeed - velocity_) * follow;
    }
    lastContentPosition = now;
}

void ScrollView::endDrag() {
    dragging = false;
    if (!inertia_) {
        velocity_ = {};
    }
}

Vector2 ScrollView::overshoot(const RectTransform& area) const {
    const RectTransform* view = viewport();
    if (!view) {
        return {};
    }
    const Rect viewRect = inParentOf(area, *view);
    // The local position is where the pivot sits, and rect() is relative to the pivot, so their
    // sum is the content's box in its parent.
    const Vector2 at = area.transform().localPosition().xy();
    const Rect own = area.rect();
    const Rect placed{at + own.min, at + own.max};
    const float dx = correction({viewRect.min.x, viewRect.max.x}, {placed.min.x, placed.max.x}, true);
    // The y axis points up, so the top, where short content rests, is the high end.
    const float dy = correction({viewRect.min.y, viewRect.max.y}, {placed.min.y, placed.max.y}, false);
    return {horizontal_ ? dx : 0.0f, vertical_ ? dy : 0.0f};
}

void ScrollView::clampContent() {
    RectTransform* area = content();
    if (!area) {
        return;
    }
    const Vector2 fix = overshoot(*area);
    if (fix.x != 0.0f || fix.y != 0.0f) {
        area->setAnchoredPosition(area->anchoredPosition() + fix);
    }
}

void ScrollView::update() {
    RectTransform* area = content();
    if (dragging || !area || (velocity_.x == 0.0f && velocity_.y == 0.0f)) {
        return;
    }
    const float dt = static_cast<float>(scene().time().unscaledDeltaTime());
    // The power makes the slowdown independent of frame rate: at a rate of 0.25, one step of 1 s
    // or two of 0.5 s both leave a quarter of the speed.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (velocity_.length() < stopSpeed) {
        velocity_ = {};
        return;
    }
    area->setAnchoredPosition(area->anchoredPosition() + velocity_ * dt);
    // Looked up before clampContent, which removes the overshoot. Only the axis that met an edge
    // stops; the other glides on.
    const Vector2 fix = overshoot(*area);
    if (fix.x != 0.0f) {
        velocity_.x = 0.0f;
    }
    if (fix.y != 0.0f) {
        velocity_.y = 0.0f;
    }
    clampContent();
}
