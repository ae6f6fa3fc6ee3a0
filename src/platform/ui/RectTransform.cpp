/*
 * Works out rectangles from anchors, size delta and pivot, and keeps the resulting place in the
 * transform's local position. anchorReference is the point in the parent's plane from which the
 * anchored position is measured; resolving moves it and then shifts the transform to match. Sizes
 * are not stored but computed on request up the parents, ending at a canvas root, which takes its
 * size from the screen.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {

Vector2 scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The pivot is the local origin: a size of 100 x 40 with pivot (0.5, 0) spans (-50, 0) to (50,
// 40).
Rect aroundPivot(Vector2 size, Vector2 pivot) {
    const Vector2 low{-pivot.x * size.x, -pivot.y * size.y};
    return {low, low + size};
}

} // namespace

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - anchorReference; }

void RectTransform::setAnchoredPosition(Vector2 position) {
    const Vector3 local = transform().localPosition();
    const Vector2 wanted = anchorReference + position;
    // An unchanged position is not written again, so a repeated pass leaves the transform alone; z
    // is kept either way.
    if (local.xy() != wanted) {
        transform().setLocalPosition({wanted.x, wanted.y, local.z});
    }
}

Rect RectTransform::screenRect() const {
    const Affine2& world = transform().worldMatrix();
    const Rect area = rect();
    // All four corners are needed, since under rotation two opposite ones do not bound the
    // rectangle.
    Rect box = Rect::around(world.apply(area.min));
    box.include(world.apply(area.max));
    box.include(world.apply({area.min.x, area.max.y}));
    box.include(world.apply({area.max.x, area.min.y}));
    return box;
}

Vector2 RectTransform::screenToLocal(Vector2 pixels) const { return transform().worldMatrix().inverse().apply(pixels); }

bool RectTransform::containsScreenPoint(Vector2 pixels) const { return rect().contains(screenToLocal(pixels)); }

const RectTransform* RectTransform::parentRectTransform() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) {
        return nullptr;
    }
    // The lookup is repeated when the parent changes, and also while none was found, so a
    // RectTransform added to the parent later is noticed.
    if (parent->id() != knownParentId || !knownParentRect) {
        knownParentId = parent->id();
        knownParentRect = parent->getComponent<RectTransform>();
    }
    return knownParentRect;
}

bool RectTransform::isCanvasRoot() const {
    if (gameObject().parent()) {
        return false;
    }
    // A canvas that has not woken yet (built hidden) has not introduced itself.
    return canvas || gameObject().getComponent<Canvas>();
}

Rect RectTransform::parentRect() const {
    const RectTransform* above = parentRectTransform();
    return above ? above->rect() : Rect{};
}

Vector2 RectTransform::size() const {
    if (isCanvasRoot()) {
        const Canvas& root = canvas ? *canvas : *gameObject().getComponent<Canvas>();
        // Pixels back to canvas units: a 1080 x 2400 screen has factor 2 and gives 540 x 1200.
        return root.pixelRect().size() * (1.0f / root.scaleFactor());
    }
    return sizeIn(parentRect());
}

Vector2 RectTransform::sizeIn(const Rect& parent) const {
    // With anchors 0 to 1 in a parent 400 wide, a delta of -20 gives 380; with equal anchors the
    // delta is the size itself.
    return scaled(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// A canvas root is centred on its origin whatever its own pivot says.
Rect RectTransform::rect() const { return aroundPivot(size(), isCanvasRoot() ? Vector2{0.5f, 0.5f} : pivot_); }

void RectTransform::resolve() {
    if (isCanvasRoot()) {
        // This makes a root's anchored position zero.
        anchorReference = transform().localPosition().xy();
        return;
    }
    resolveIn(parentRect());
}

Rect RectTransform::resolveIn(const Rect& parent) {
    // Must be read before anchorReference changes, because it is derived from it; read later, it
    // would absorb the parent's resize and the rectangle would stay where it was.
    const Vector2 position = anchoredPosition();
    const Vector2 parentSize = parent.size();
    const Vector2 low = parent.min + scaled(parentSize, anchorMin_);
    const Vector2 span = scaled(parentSize, anchorMax_ - anchorMin_);
    anchorReference = low + scaled(span, pivot_);
    setAnchoredPosition(position);
    return aroundPivot(sizeIn(parent), pivot_);
}
