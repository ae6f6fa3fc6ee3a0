#pragma once

#include "platform/render/RowCover.h"

#include <cstdint>
#include <optional>
#include <vector>

struct RenderContext;
struct SDL_Renderer;
struct SDL_Texture;
class ScreenLayer;

// A screen layer kept as a picture the size of the frame and shown from it in one copy; the
// layer is drawn into the picture again only when its fingerprint or the frame's size changes.
// Drawn over transparent black, the picture's colours come out multiplied by their coverage: a
// renderer that can blend them so shows the picture as it is, and for one that cannot (the
// software renderer) the picture is read back and divided by its coverage, which blends over
// the world as the layer's own drawings do to within a few levels in 255 where they are partly
// transparent. Where the renderer cannot draw into a texture, the layer is drawn directly and
// the log says so once. Destroy it before the renderer.
class LayerPicture {
public:
    // A run of whole rows of the picture.
    struct Rows {
        int first;
        int count;
    };

    LayerPicture() = default;
    LayerPicture(const LayerPicture&) = delete;
    LayerPicture& operator=(const LayerPicture&) = delete;
    ~LayerPicture();

    // Draws the layer into the picture again when what it draws (its fingerprint, when the caller
    // has it already) or the frame's size changed.
    void update(ScreenLayer& layer, RenderContext& context, std::optional<std::uint64_t> fingerprint = std::nullopt);
    // Shows the picture as update left it (the layer itself where there is no picture).
    void show(ScreenLayer& layer, RenderContext& context);
    // For each row, the longest run of opaque pixels, where nothing drawn before the picture
    // can be seen; none at all where the picture is not read back.
    const std::vector<RowCover>& opaqueCover() const { return opaque; }

private:
    // A run of rows with something drawn in them, and whether all of it is opaque.
    struct Band {
        Rows rows;
        bool opaque;
    };

    enum class Coverage { Blank, Partial, Opaque };
    // What one row of the picture holds.
    struct RowReading {
        Coverage coverage = Coverage::Blank;
        RowCover opaque;
    };

    static RowReading readRow(std::uint32_t* row, int width);
    // Adds the row to the runs of rows with something drawn in them (covered): all a copy of
    // the picture needs to cover.
    void addToBands(int row, Coverage coverage);
    std::uint64_t fingerprintOf(ScreenLayer& layer, RenderContext& context) const;
    bool fits(const RenderContext& context) const;
    // Draws the layer into the picture; false when the renderer cannot.
    bool redraw(ScreenLayer& layer, RenderContext& context);
    bool makeTextures(const RenderContext& context);
    // Draws the layer into the target texture and, unless readInto is null, reads what it
    // drew into it.
    bool drawIntoTarget(ScreenLayer& layer, RenderContext& context, std::uint32_t* readInto);
    void releaseTextures();

    SDL_Renderer* renderer = nullptr;
    // What the layer is drawn into, and the picture shown: the target itself, or made from it.
    SDL_Texture* target = nullptr;
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<Band> covered;
    std::vector<RowCover> opaque;
    // The fingerprint of what the picture shows.
    std::optional<std::uint64_t> drawn;
    bool drawsDirectly = false;
};
