#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <string>

class RectTransform;

// Scrolls a content rectangle inside a view by dragging, along the allowed axes, keeping the
// content over the view: content wider than the view never shows a gap at either edge, and
// content narrower than the view stays at the view's start (left, or top). Released with
// speed, the content glides on, slowing by decelerationRate per second, until it stops or
// meets an edge.
class ScrollView : public Component {
public:
    // The view and the content, by child path from this object ("Content" by default); an
    // empty view path means this object. Content that is not upright in the view scrolls
    // along its parent's axes.
    void setViewportPath(std::string path) { viewportPath = std::move(path); }
    void setContentPath(std::string path) { contentPath = std::move(path); }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool allowed) { horizontal_ = allowed; }
    bool vertical() const { return vertical_; }
    void setVertical(bool allowed) { vertical_ = allowed; }
    bool inertia() const { return inertia_; }
    void setInertia(bool glides) { inertia_ = glides; }
    // The fraction of the gliding speed left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }

    RectTransform* content() const;
    RectTransform* viewport() const;
    bool isDragging() const { return dragging; }
    // Gliding speed of the content, in the content parent's units per second.
    Vector2 velocity() const { return velocity_; }

    // A drag from a screen point, in pixels: the content follows the pointer from here.
    void beginDrag(Vector2 pixels);
    void drag(Vector2 pixels);
    void endDrag();
    // Moves the content back over the view where it has left it.
    void clampContent();

protected:
    void update() override;

private:
    // The pointer in the plane of the content's parent.
    Vector2 pointerInContentSpace(const RectTransform& content, Vector2 pixels) const;
    // The content's correction along each allowed axis that brings it back over the view.
    Vector2 overshoot(const RectTransform& content) const;

    std::string viewportPath;
    std::string contentPath = "Content";
    bool horizontal_ = true;
    bool vertical_ = false;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 lastContentPosition;
    Vector2 velocity_;
};
