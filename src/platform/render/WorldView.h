#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class Camera;
struct PixelArea;

// How world units land on a picture: the world point at the picture's centre, the pixels per
// unit, and the picture's size. Pixels count from the top-left corner, rows downwards, so the
// world's y grows upwards on the picture.
struct WorldView {
    Vector2 centre;
    float pixelsPerUnit = 1.0f;
    Vector2 pixelSize;

    // The camera's view on a picture of the given size: its height spans twice the
    // camera's orthographic size.
    static WorldView ofCamera(const Camera& camera, Vector2 pixelSize);

    Vector2 toPixels(Vector2 world) const {
        return {pixelSize.x * 0.5f + (world.x - centre.x) * pixelsPerUnit,
                pixelSize.y * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    }
    // The same view on a picture divisor times smaller each way.
    WorldView dividedBy(int divisor) const {
        const float by = static_cast<float>(divisor);
        return {centre, pixelsPerUnit / by, pixelSize * (1.0f / by)};
    }
    // The part of the world the picture shows.
    Rect visibleWorld() const;
    // The part of the world an area of the picture shows.
    Rect worldOf(const PixelArea& area) const;
};
