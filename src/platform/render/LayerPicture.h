#pragma once

#include "platform/render/CopyPieces.h"
#include "platform/render/LayerDrawings.h"
#include "platform/render/PixelRows.h"

#include <cstdint>
#include <optional>
#include <vector>

struct RenderContext;
struct SDL_Renderer;
struct SDL_Texture;
class ScreenLayer;

// A screen layer kept as a picture the size of the frame and shown from it (in software, in the
// pieces CopyPieces cuts it into); the layer is drawn into the picture again only when its
// fingerprint or the frame's size changes, and then only in the rows its changed drawings reach
// (all of them when most rows changed).
// Drawn over transparent black, the picture's colours come out multiplied by their coverage: a
// renderer that can blend them so shows the picture as it is, and for one that cannot (the
// software renderer) the picture is read back and divided by its coverage, which blends over
// the world as the layer's own drawings do to within a few levels in 255 where they are partly
// transparent. Where the renderer cannot draw into a texture, the layer is drawn directly and
// the log says so once. Destroy it before the renderer.
class LayerPicture {
public:
    LayerPicture() = default;
    LayerPicture(const LayerPicture&) = delete;
    LayerPicture& operator=(const LayerPicture&) = delete;
    ~LayerPicture();

    // Draws the layer into the picture again where what it draws (as its fingerprint with
    // drawings found it, when the caller has that already) changed, or wholly when the frame's
    // size did.
    void update(ScreenLayer& layer, RenderContext& context, std::optional<LayerDrawings> known = std::nullopt);
    // Shows the picture as update left it (the layer itself where there is no picture).
    void show(ScreenLayer& layer, RenderContext& context);
    // For each row, the longest run of opaque pixels, where nothing drawn before the picture
    // can be seen; none at all where the picture is not read back.
    const std::vector<RowCover>& opaqueCover() const { return opaque; }
    // The rows the last update drew again; none when it found the picture as it was.
    const std::vector<PixelRows>& rowsUpdated() const { return updated; }
    // Whether the layer is drawn directly, the renderer having no picture to draw it into.
    bool isDrawnDirectly() const { return drawsDirectly; }

private:
    // Divides the row's colours by their coverage, and reads what it holds.
    static CopyPieces::Row readRow(std::uint32_t* row, int width);
    LayerDrawings drawingsOf(ScreenLayer& layer, RenderContext& context) const;
    bool fits(const RenderContext& context) const;
    // The rows to draw again for a layer that now draws `now`: those its changed drawings
    // reach, or all of them.
    std::vector<PixelRows> rowsToRedraw(const RenderContext& context, const std::vector<DrawingRows>& now) const;
    // Draws the layer into the picture in the rows; false when the renderer cannot.
    bool redraw(ScreenLayer& layer, RenderContext& context, const std::vector<PixelRows>& rows);
    bool makeTextures(const RenderContext& context);
    // Clears the rows of the target texture and draws the layer in them and, unless the target
    // is the picture, reads what it drew into pixels.
    bool drawIntoTarget(ScreenLayer& layer, RenderContext& context, const std::vector<PixelRows>& rows);
    // Reads the rows drawn into pixels and takes them into the picture.
    bool takeIntoPicture(const std::vector<PixelRows>& rows);
    void releaseTextures();

    SDL_Renderer* renderer = nullptr;
    // What the layer is drawn into, and the picture shown: the target itself, or made from it.
    SDL_Texture* target = nullptr;
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<CopyPieces::Row> rowsRead;
    CopyPieces pieces;
    std::vector<RowCover> opaque;
    // The fingerprint of what the picture shows, and its drawings.
    std::optional<std::uint64_t> drawn;
    std::vector<DrawingRows> drawnDrawings;
    std::vector<PixelRows> updated;
    bool drawsDirectly = false;
};
