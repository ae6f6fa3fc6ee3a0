/*
 * Derives a view's scale from a camera and maps picture areas back to world rectangles, undoing
 * toPixels. A scale of zero stands for a camera without a positive size, and both reverse mappings
 * test for it before dividing.
 */
#include "platform/render/WorldView.h"

#include "platform/render/RowCover.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

WorldView WorldView::ofCamera(const Camera& camera, Vector2 pixelSize) {
    const float size = camera.orthographicSize();
    // The height covers twice the size: 960 pixels at size 5 make 96 pixels per unit.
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

Rect WorldView::worldOf(const PixelArea& area) const {
    if (pixelsPerUnit <= 0.0f) {
        return visibleWorld();
    }
    const auto worldX = [&](int column) { return centre.x + (static_cast<float>(column) - pixelSize.x * 0.5f) / pixelsPerUnit; };
    const auto worldY = [&](int row) { return centre.y + (pixelSize.y * 0.5f - static_cast<float>(row)) / pixelsPerUnit; };
    // Rows grow downwards, so the area's bottom row gives the rectangle's lower y and its top row
    // the upper.
    return {{worldX(area.x), worldY(area.y + area.height)}, {worldX(area.x + area.width), worldY(area.y)}};
}
