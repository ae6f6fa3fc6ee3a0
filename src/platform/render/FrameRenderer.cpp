#include "platform/render/FrameRenderer.h"

#include <algorithm>

void FrameRenderer::addLayer(ScreenLayer& layer) { layers_.push_back(&layer); }

void FrameRenderer::removeLayer(const ScreenLayer& layer) {
    std::erase(layers_, &layer);
}
