#pragma once

#include "platform/math/Rect.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/FramePixels.h"
#include "platform/render/LayerPicture.h"
#include "platform/render/RendererPainter.h"
#include "platform/render/ShrunkWorldPicture.h"
#include "platform/render/StaticBackground.h"
#include "platform/render/TextureCache.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct SDL_Renderer;
class Camera;
class FrameFingerprint;
class Renderer;
class Scene;
class ScreenLayer;
struct RenderContext;
struct WorldView;

// Draws frames of a scene on an SDL renderer: the main camera's background colour, the
// static backgrounds, every other active sprite and mesh renderer by sorting layer, then
// order, then creation, and last the screen layers in their order, those that keep a picture
// from it (LayerPicture). The world is drawn only where no kept picture covers it with opaque
// pixels. Without a camera the world is black. The world may be drawn at the frame's size
// divided by a whole number and stretched up (ShrunkWorldPicture), the layers still at the
// frame's own size. Owns the renderer's textures; destroy it before the renderer.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;
    ~SceneDrawer();

    void draw(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth, int pixelHeight);
    // A digest of everything draw would use for this frame, drawing nothing: equal digests
    // draw the same picture (a renderer wholly under the opaque pixels of the screens' kept
    // pictures is left out: it cannot be seen). The draw of the same frame that follows uses what it found (the
    // renderers in drawing order, each screen layer's digest and the drawings of those that keep
    // a picture) instead of finding it again.
    std::uint64_t fingerprint(const Scene& scene, const std::vector<ScreenLayer*>& layers, int pixelWidth,
                              int pixelHeight);
    const StaticBackground& staticBackground() const { return background; }
    // The whole number the world's size is divided by (1, the default: drawn at the frame's size).
    void setWorldDivisor(int divisor) { worldDivisor = divisor < 1 ? 1 : divisor; }
    // Whether the target keeps its pixels from one draw to the next (the software renderer's
    // window), so that a frame can be drawn again only in the rows where it changed.
    void setFrameKeepsPixels(bool keeps) { keepsPixels = keeps; }
    // The frame's pixels, for the copies of pictures written straight into them.
    void setFramePixels(FramePixels pixels) {
        frame = pixels;
        painter.setFramePixels(pixels);
        background.setFramePixels(pixels);
    }
    // How many pixels of the last frame the world was drawn in (of its shrunk picture when shrunk).
    int worldPixelsDrawn() const { return worldPixels; }

    // The renderers a frame draws, each list in drawing order, and the bounds of the others in
    // the same order.
    struct ShownRenderers {
        std::vector<const Renderer*> statics;
        std::vector<const Renderer*> others;
        std::vector<Rect> otherBounds;
    };

private:
    // What the last fingerprint found, kept for the draw of the same frame.
    struct FramePlan {
        ShownRenderers shown;
        std::map<const ScreenLayer*, LayerDrawings> layers;
        FrameDamage::Frame frame;
    };

    // Draws the world in the pixelWidth x pixelHeight column where the areas leave it open;
    // sides when the frame is wider than the column.
    void drawWorld(const Scene& scene, int pixelWidth, int pixelHeight, const std::vector<PixelArea>& open,
                   bool sides);
    // Draws the world as the view sees it where the areas leave it open, on the camera's sky.
    void drawWorldIn(const Scene& scene, const Camera& camera, const WorldView& view,
                     const std::vector<PixelArea>& open);
    // The renderers of the frame, the backdrop prepared for them.
    ShownRenderers prepareWorld(const Scene& scene, const Camera& camera, const WorldView& view);
    void drawWorldAreas(const Camera& camera, const WorldView& view, const ShownRenderers& shown,
                        const std::vector<PixelArea>& open);
    // The rows in which this frame differs from the one on screen (FrameDamage), the kept
    // pictures having redrawn theirs; none when it is to be drawn whole: it keeps no pixels, has
    // no plan, is drawn shrunk or a kept picture is drawn directly.
    std::optional<std::vector<PixelRows>> damagedRows(const Scene& scene, const std::vector<PixelRows>& redrawn,
                                                      int pixelHeight) const;
    // Draws the world and the screens again in the rows only, the rest of the frame kept.
    void drawRows(const Scene& scene, const std::vector<ScreenLayer*>& layers, RenderContext& context,
                  const std::vector<PixelArea>& open, const std::vector<PixelRows>& redrawn,
                  const std::vector<PixelRows>& rows);
    // The rows the kept pictures drew again in their last update, in order and apart.
    std::vector<PixelRows> rowsThePicturesRedrew() const;
    // The areas of a run of rows drawn again in which the screens are to be shown again: the rows
    // the pictures redrew, whole, and in the others the open areas, where the world was drawn.
    static std::vector<PixelArea> shownAgainIn(const PixelRows& run, const std::vector<PixelArea>& open,
                                               const std::vector<PixelRows>& redrawn, int pixelWidth);
    // Shows the layers again in the area only: the kept pictures cut to it, those drawn directly
    // drawing only what reaches it, cut to it.
    void showLayersIn(const std::vector<ScreenLayer*>& layers, RenderContext& context, const PixelArea& area);
    // Clears the picture to the camera's background colour, made opaque.
    void clearWithSky(const Camera& camera);
    // Fills the areas of the view with that colour (clears when they are the whole view).
    void fillWithSky(const Camera& camera, const std::vector<PixelArea>& areas, const WorldView& view);
    // Brings the kept pictures up to what their layers draw; the areas none of them covers opaquely.
    std::vector<PixelArea> updatePictures(const std::vector<ScreenLayer*>& layers, RenderContext& context);
    void drawLayers(const std::vector<ScreenLayer*>& layers, RenderContext& context);
    // The areas of the frame the layers' kept pictures, as last drawn or updated, leave open; all
    // of it without them. Where the layers changed since, the fingerprint changed with them.
    std::vector<PixelArea> openUnderKeptPictures(const std::vector<ScreenLayer*>& layers, int pixelWidth,
                                                 int pixelHeight) const;
    // Adds the renderers that reach the open areas of the view to the fingerprint (what lies
    // wholly under the screens' opaque pixels cannot be seen), each also to drawn with a digest of
    // how it is drawn and the rows it reaches.
    void addRenderersSeen(FrameFingerprint& fingerprint, const ShownRenderers& shown, const WorldView& view,
                          const std::vector<PixelArea>& open, std::vector<FrameDamage::Drawn>& drawn);
    // What the layer draws as the last fingerprint found it, taken from the plan; none without one.
    std::optional<LayerDrawings> plannedDrawings(const ScreenLayer& layer);

    SDL_Renderer* renderer;
    TextureCache textures_;
    RendererPainter painter;
    StaticBackground background;
    ShrunkWorldPicture shrunkWorld;
    int worldDivisor = 1;
    std::map<const ScreenLayer*, LayerPicture> pictures;
    std::optional<FramePlan> plan;
    int worldPixels = 0;
    bool keepsPixels = false;
    FramePixels frame;
    FrameDamage damage;
};
