/*
 * Derives the game's screen size from the frame's through PortraitColumn, and keeps layers as
 * unowned pointers, removed by address, so a layer added twice goes entirely.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/render/PortraitColumn.h"

#include <algorithm>

Vector2 FrameRenderer::screenSize() const {
    const Vector2 frame = pixelSize();
    const PortraitColumn column = PortraitColumn::of(static_cast<int>(frame.x), static_cast<int>(frame.y));
    return {static_cast<float>(column.width), static_cast<float>(column.height)};
}

void FrameRenderer::addLayer(ScreenLayer& layer) { layers_.push_back(&layer); }

void FrameRenderer::removeLayer(const ScreenLayer& layer) {
    std::erase(layers_, &layer);
}
