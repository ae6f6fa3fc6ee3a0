#pragma once

#include "platform/render/FrameRenderer.h"

#include <cstdint>

// Draws nothing, for runs without a screen; it only counts the frames it was given.
class NullRenderer : public FrameRenderer {
public:
    explicit NullRenderer(Vector2 pixelSize = {540.0f, 960.0f}) : size(pixelSize) {}

    void render(const Scene&) override { ++frames; }
    Vector2 pixelSize() const override { return size; }
    std::uint64_t frameCount() const { return frames; }

private:
    Vector2 size;
    std::uint64_t frames = 0;
};
