#pragma once

#include "platform/math/Rect.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Renderer;
class RendererPainter;
struct WorldView;

// The static background renderers baked into one picture of the world, redrawn only when one
// of them changes, moves, appears or goes, or when the pixels per unit change. Renderers
// that do not fit the largest picture are baked at fewer pixels per unit. Translucent parts
// stay translucent, so what lies behind (the camera's background) shows through as it would
// without baking.
class StaticBackground {
public:
    static constexpr int maxSide = 8192;

    explicit StaticBackground(SDL_Renderer* renderer) : renderer(renderer) {}
    StaticBackground(const StaticBackground&) = delete;
    StaticBackground& operator=(const StaticBackground&) = delete;
    ~StaticBackground();

    // Shows the renderers, given in drawing order, as the view sees them.
    void draw(const std::vector<const Renderer*>& renderers, const WorldView& view, RendererPainter& painter);
    // How many times the picture was drawn afresh.
    int bakeCount() const { return bakes; }

private:
    struct Stamp {
        const Renderer* renderer;
        std::uint64_t object;
        std::uint64_t revision;
        std::uint64_t transform;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static std::vector<Stamp> stampsOf(const std::vector<const Renderer*>& renderers);
    bool bake(const std::vector<const Renderer*>& renderers, float pixelsPerUnit, RendererPainter& painter);
    // The renderers drawn onto a transparent picture and read back; empty on failure.
    std::vector<std::uint32_t> paintOffscreen(const std::vector<const Renderer*>& renderers, const WorldView& bakeView,
                                              RendererPainter& painter);
    // Blending onto a transparent picture leaves colours multiplied by their alpha; divides
    // it out so that the picture blends like the renderers themselves.
    static void undoPremultipliedAlpha(std::vector<std::uint32_t>& pixels);
    // The longest side of a picture the renderer can draw.
    static int largestSide(SDL_Renderer* renderer);
    void discard();

    SDL_Renderer* renderer;
    SDL_Texture* picture = nullptr;
    Rect area;
    std::vector<Stamp> stamps;
    float bakedPixelsPerUnit = 0.0f;
    int bakes = 0;
};
