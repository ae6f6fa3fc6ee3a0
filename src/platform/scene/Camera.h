#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

// An orthographic camera looking along the view axis from its object's position.
class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return background; }
    void setBackgroundColor(Color color) { background = color; }

    // The world point under a screen point given in pixels from the bottom-left corner.
    Vector2 screenToWorld(Vector2 pixels, Vector2 screenSize) const;
    Vector2 worldToScreen(Vector2 point, Vector2 screenSize) const;

private:
    float orthographicSize_ = 5.0f;
    Color background = Color::fromBytes(50, 50, 50, 0);
};
