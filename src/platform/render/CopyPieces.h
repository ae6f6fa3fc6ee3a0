#pragma once

#include "platform/render/FramePixels.h"
#include "platform/render/PixelRows.h"
#include "platform/render/RowCover.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// A picture with straight alpha cut into the pieces a blended copy of it needs: its wide runs of
// opaque pixels, copied without blending, and the rest of what is drawn, blended; what lies
// outside the drawn columns of a run of rows is left out. A software renderer blends a pixel in
// three to four times the time it copies one and still looks at every transparent pixel, so a
// large picture costs far less so; rows whose opaque runs nearly agree share a band, so that it
// takes few copies.
class CopyPieces {
public:
    // Opaque runs narrower than this are blended with the rest of their row.
    static constexpr int fewestCopiedAlone = 64;

    // What one row of the picture holds.
    struct Row {
        // From the first to the last pixel that is not fully transparent.
        RowCover drawn;
        // The runs of opaque pixels at least fewestCopiedAlone wide, left to right.
        std::vector<RowCover> opaque;
        // The longest run of opaque pixels, however narrow.
        RowCover longestOpaque;
    };
    static Row readRow(const std::uint32_t* pixels, int width);

    // A copy of one rectangle of the picture to the same place relative to where it is drawn.
    struct Piece {
        PixelArea area;
        bool blended = true;
    };

    // A picture that is copied whole.
    CopyPieces() = default;
    // The picture whose rows (from the top, height of them) read so.
    CopyPieces(const std::vector<Row>& rows, int width);
    // The picture of the ARGB8888 pixels, pitch bytes from one row to the next.
    static CopyPieces of(const std::uint32_t* pixels, int width, int height, int pitch);

    // The opaque pieces first, then the blended ones.
    std::vector<Piece> pieces() const;
    // Copies the picture to the renderer's target with its top left corner at x, y, as one copy of
    // the whole would with the picture's own blending and modulation: in pieces when it blends
    // straight and opaque pixels stay opaque, whole otherwise. The picture's blending is left as
    // it was. Pieces wholly outside the renderer's clip are not copied. An unmodulated picture
    // whose pixels can be reached (a streaming texture) is written straight into the frame's
    // pixels where the renderer draws into them (frame), the same pixels four at a time.
    void copy(SDL_Renderer* renderer, SDL_Texture* picture, int x, int y, const FramePixels& frame = {}) const;

private:
    // A run of rows with something drawn in them, the columns drawn in any of them and the opaque
    // columns they all share.
    struct Band {
        PixelRows rows;
        RowCover drawn;
        std::vector<RowCover> opaque;
    };
    // Takes the row into the band when their columns agree: the opaque ones they share keep three
    // quarters of the band's first row's (firstOpaqueWidth) and of the row's own, or, with none
    // opaque, the drawn ones they share keep three quarters of those either draws. Rows whose edges wander (rounded
    // corners, a slanted side) so blend a little more instead of each costing copies of their own.
    static bool join(Band& band, const Row& row, int firstOpaqueWidth);
    // Calls visit(area, blended) for each piece, the opaque ones first.
    template <typename Visit> void forEachPiece(Visit visit) const;
    // The copy written into the frame's pixels; false, copying nothing, where the picture's
    // pixels cannot be reached or it is modulated.
    bool copyInto(SDL_Renderer* renderer, SDL_Texture* picture, int x, int y, const FramePixels& frame) const;

    bool cut = false;
    std::vector<Band> bands;
};
