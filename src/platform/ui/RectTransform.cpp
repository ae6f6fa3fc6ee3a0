#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace {

Vector2 scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Rect aroundPivot(Vector2 size, Vector2 pivot) {
    const Vector2 low{-pivot.x * size.x, -pivot.y * size.y};
    return {low, low + size};
}

} // namespace

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - anchorReference; }

void RectTransform::setAnchoredPosition(Vector2 position) {
    const Vector3 local = transform().localPosition();
    const Vector2 wanted = anchorReference + position;
    if (local.xy() != wanted) {
        transform().setLocalPosition({wanted.x, wanted.y, local.z});
    }
}

Rect RectTransform::screenRect() const {
    const Affine2& world = transform().worldMatrix();
    Rect box = Rect::around(world.apply(rect_.min));
    box.include(world.apply(rect_.max));
    box.include(world.apply({rect_.min.x, rect_.max.y}));
    box.include(world.apply({rect_.max.x, rect_.min.y}));
    return box;
}

Vector2 RectTransform::screenToLocal(Vector2 pixels) const { return transform().worldMatrix().inverse().apply(pixels); }

bool RectTransform::containsScreenPoint(Vector2 pixels) const { return rect_.contains(screenToLocal(pixels)); }

void RectTransform::resolve(const Rect& parentRect) {
    const Vector2 parentSize = parentRect.size();
    const Vector2 low = parentRect.min + scaled(parentSize, anchorMin_);
    const Vector2 span = scaled(parentSize, anchorMax_ - anchorMin_);
    const Vector2 position = anchoredPosition();
    anchorReference = low + scaled(span, pivot_);
    setAnchoredPosition(position);
    rect_ = aroundPivot(span + sizeDelta_, pivot_);
}

void RectTransform::resolveAsRoot(Vector2 size) {
    pivot_ = {0.5f, 0.5f};
    anchorReference = transform().localPosition().xy();
    rect_ = aroundPivot(size, pivot_);
}
