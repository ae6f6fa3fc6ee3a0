#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <cstdint>

class Canvas;

// The rectangle of a user-interface object, in the units of its parent's rectangle (canvas
// units under a canvas). Its corners hang on anchors, fractions of the parent's rectangle
// from its lower left; the size delta adds to the span between the anchors; the pivot is the
// point of the rectangle, in fractions of it, that sits at the anchored position. The
// object's local position is the anchor reference point plus the anchored position, so
// setting either one moves the rectangle; each layout pass keeps the anchored position and
// moves the local position when the parent's rectangle has changed. Sizes are always
// current: the rectangle follows its parent's at once, up to the screen under a root canvas.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 delta) { sizeDelta_ = delta; }
    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);

    // The rectangle around the pivot (at 0, 0), from the parent's current rectangle.
    Rect rect() const;
    // The smallest screen rectangle, in pixels from the lower left, that holds the rectangle.
    Rect screenRect() const;
    // Whether a screen point, in pixels from the lower left, lies on the rectangle.
    bool containsScreenPoint(Vector2 pixels) const;
    // The screen point, in pixels, to a point of this object's local plane.
    Vector2 screenToLocal(Vector2 pixels) const;

    // Places the pivot for the parent's current rectangle, keeping the anchored position.
    void resolve();
    // The same for the parent rectangle given, which the layout pass has at hand; returns this
    // rectangle as it then stands, for the children.
    Rect resolveIn(const Rect& parent);

private:
    friend class Canvas;

    // The rectangle of the parent object, remembered while the parent stays the same.
    const RectTransform* parentRectTransform() const;
    bool isCanvasRoot() const;
    // The rectangle's width and height.
    Vector2 size() const;
    Vector2 sizeIn(const Rect& parent) const;
    // The parent's rectangle around its pivot; empty without a parent rectangle.
    Rect parentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Where the anchors put the pivot before the anchored position is added, as last resolved.
    Vector2 anchorReference{};
    // The canvas on this object, which sets itself here.
    const Canvas* canvas = nullptr;
    // The parent (by id, which no other object ever takes) and its rectangle, as last looked up.
    mutable std::uint64_t knownParentId = 0;
    mutable const RectTransform* knownParentRect = nullptr;
};
