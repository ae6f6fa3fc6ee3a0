#pragma once

#include "platform/Rgba.h"
#include "platform/math/Rect.h"
#include "platform/render/FramePixels.h"
#include "platform/render/RowCover.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class Renderer;
class RendererPainter;
struct WorldView;

// The static background renderers baked into pictures of the world, one for each band of
// bandHeight pixel rows, made when the view first reaches a band and dropped when it is far
// away; all are made afresh when a renderer changes, moves, appears or goes, or when the pixels
// per unit change. Renderers wider than the largest picture are baked at fewer pixels per unit. Translucent parts stay translucent, so what lies behind (the camera's background) shows
// through as it would without baking; a band shown pixel for pixel is kept laid over the sky
// as well, copied without blending while the sky keeps its colour (in software, written straight
// into the frame's pixels where it can be).
class StaticBackground {
public:
    static constexpr int maxSide = 8192;
    static constexpr int bandHeight = 512;
    // Bands kept beyond those in view, on each side.
    static constexpr int bandsKeptAround = 1;

    explicit StaticBackground(SDL_Renderer* renderer) : renderer(renderer) {}
    StaticBackground(const StaticBackground&) = delete;
    StaticBackground& operator=(const StaticBackground&) = delete;
    ~StaticBackground();

    // Finds what shows the renderers, given in drawing order, as the view sees them over the
    // sky (the opaque colour the frame is cleared to), making the pictures it needs.
    void prepare(const std::vector<const Renderer*>& renderers, const WorldView& view, RendererPainter& painter,
                 Rgba sky);
    // The areas of the frame the prepared pictures cover with opaque pixels, the sky in them:
    // what lies under them there is hidden.
    std::vector<PixelArea> opaqueAreas() const;
    // Shows what prepare found (the same renderers and view).
    void draw(const std::vector<const Renderer*>& renderers, const WorldView& view, RendererPainter& painter) const;
    // The frame's pixels, for the bands laid over the sky written straight into them.
    void setFramePixels(FramePixels pixels) { frame = pixels; }
    // How many times the pictures were started afresh after a change.
    int bakeCount() const { return bakes; }
    // How many band pictures are held now, and were made in all.
    int bandsHeld() const { return static_cast<int>(bands.size()); }
    int bandsMade() const { return bandBakes; }

private:
    struct Stamp {
        const Renderer* renderer;
        std::uint64_t object;
        std::uint64_t revision;
        std::uint64_t transform;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // A picture copied to a target rectangle of the frame, opaque or blended over the sky.
    struct Copy {
        SDL_Texture* picture;
        struct {
            float x, y, w, h;
        } target;
        bool opaque;
    };
    struct Band {
        int index;
        SDL_Texture* picture;
        // The picture laid over the sky of that colour; null until it is first shown so.
        SDL_Texture* overSky = nullptr;
        Rgba sky;
    };
    static std::vector<Stamp> stampsOf(const std::vector<const Renderer*>& renderers);
    // Measures the area and the scale of the pictures; false when nothing can be baked.
    bool plan(const std::vector<const Renderer*>& renderers, float pixelsPerUnit);
    // The picture of one band; null when it cannot be made.
    Band* band(int index, const std::vector<const Renderer*>& renderers, RendererPainter& painter);
    // The band's picture laid over the sky; null when it cannot be made.
    SDL_Texture* overSky(Band& band, Rgba sky);
    // Writes an opaque copy pixel for pixel into the frame's pixels; false, writing nothing,
    // where they cannot be reached or hold another format.
    bool copyInto(const Copy& copy) const;
    SDL_Texture* bake(int index, const std::vector<const Renderer*>& renderers, RendererPainter& painter);
    // The world area of band index.
    Rect bandArea(int index) const;
    // The renderers drawn onto a transparent picture and read back; empty on failure.
    std::vector<std::uint32_t> paintOffscreen(const std::vector<const Renderer*>& renderers, const WorldView& bakeView,
                                              RendererPainter& painter);
    // Blending onto a transparent picture leaves colours multiplied by their alpha; divides
    // it out so that the picture blends like the renderers themselves.
    static void undoPremultipliedAlpha(std::vector<std::uint32_t>& pixels);
    // The longest side of a picture the renderer can draw.
    static int largestSide(SDL_Renderer* renderer);
    // Drops the bands outside [first, last].
    void dropBandsOutside(int first, int last);
    void discard();

    SDL_Renderer* renderer;
    std::vector<Band> bands;
    // What the frame prepared shows.
    std::vector<Copy> copies;
    FramePixels frame;
    bool drawsOneByOne = false;
    Rect area;
    float bakeScale = 0.0f;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool planned = false;
    std::vector<Stamp> stamps;
    float bakedPixelsPerUnit = 0.0f;
    int bakes = 0;
    int bandBakes = 0;
};
