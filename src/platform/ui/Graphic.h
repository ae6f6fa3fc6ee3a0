#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class RectTransform;
class UiPainter;

// Something a user-interface object draws in its rectangle. While its object is active and
// it is enabled, it is drawn and, as a raycast target, takes the presses that land on it.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool takesPresses) { raycastTarget_ = takesPresses; }

    // The rectangle of this object; null when the object has none, which draws nothing.
    RectTransform* rectTransform() const;
    virtual void paint(UiPainter& painter) = 0;

private:
    Color color_;
    bool raycastTarget_ = true;
};
