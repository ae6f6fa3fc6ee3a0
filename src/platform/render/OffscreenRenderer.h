#pragma once

#include "platform/Rgba.h"
#include "platform/render/FrameRenderer.h"

#include <filesystem>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
class SceneDrawer;

// Renders frames in software into a picture in memory, with no video system; the picture
// can be read pixel by pixel or written as a PNG file.
class OffscreenRenderer : public FrameRenderer {
public:
    // Throws RenderError when the picture or its renderer cannot be made.
    OffscreenRenderer(int pixelWidth, int pixelHeight);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer() override;

    void render(const Scene& scene) override;
    Vector2 pixelSize() const override;
    // The pixel in column x and row y, rows counted from the top; transparent black outside.
    Rgba pixel(int x, int y) const;
    // Writes the last frame; throws RenderError when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
    SceneDrawer& drawer() { return *drawer_; }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};
