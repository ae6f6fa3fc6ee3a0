#include "platform/render/WorldView.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

WorldView WorldView::ofCamera(const Camera& camera, Vector2 pixelSize) {
    const float size = camera.orthographicSize();
    const float pixelsPerUnit = size > 0.0f ? pixelSize.y / (2.0f * size) : 0.0f;
    return {camera.transform().position().xy(), pixelsPerUnit, pixelSize};
}

Rect WorldView::visibleWorld() const {
    if (pixelsPerUnit <= 0.0f) {
        return Rect::around(centre);
    }
    const Vector2 half = pixelSize * (0.5f / pixelsPerUnit);
    return {centre - half, centre + half};
}
