#pragma once

#include "platform/render/LayerPicture.h"
#include "platform/render/RendererPainter.h"
#include "platform/render/StaticBackground.h"
#include "platform/render/TextureCache.h"

#include <cstdint>
#include <map>
#include <vector>

struct SDL_Renderer;
class Scene;
class ScreenLayer;
struct RenderContext;

// Draws frames of a scene on an SDL renderer: the main camera's background colour, the
// static backgrounds, every other active sprite and mesh renderer by sorting layer, then
// order, then creation, and last the screen layers in their order, those that keep a picture
// from it (LayerPicture). Without a camera the world is black. Owns the renderer's textures; destroy it before the renderer.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;
    ~SceneDrawer();

    void draw(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth, int pixelHeight);
    // A digest of everything draw would use for this frame, drawing nothing: equal digests
    // draw the same picture.
    std::uint64_t fingerprint(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth,
                              int pixelHeight);
    const StaticBackground& staticBackground() const { return background; }

private:
    void drawWorld(const Scene& scene, int pixelWidth, int pixelHeight);
    void drawLayers(const std::vector<ScreenLayer*>& layers, RenderContext& context);

    SDL_Renderer* renderer;
    TextureCache textures_;
    RendererPainter painter;
    StaticBackground background;
    std::map<const ScreenLayer*, LayerPicture> pictures;
};
