/*
 * Converts between screen and world about the camera's position, which lies at the screen's
 * centre; y grows upwards on both sides, so nothing is turned over.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/GameObject.h"

Vector2 Camera::screenToWorld(Vector2 pixels, Vector2 screenSize) const {
    // Size 5 on a height of 960 gives 10 / 960, so 96 pixels make one unit; without a height every
    // pixel maps to the centre.
    const float unitsPerPixel = screenSize.y > 0.0f ? 2.0f * orthographicSize_ / screenSize.y : 0.0f;
    const Vector2 centre = transform().position().xy();
    return centre + (pixels - screenSize * 0.5f) * unitsPerPixel;
}

Vector2 Camera::worldToScreen(Vector2 point, Vector2 screenSize) const {
    const float pixelsPerUnit = orthographicSize_ > 0.0f ? screenSize.y / (2.0f * orthographicSize_) : 0.0f;
    return screenSize * 0.5f + (point - transform().position().xy()) * pixelsPerUnit;
}
