/*
 * Turns a picture's alpha into rectangles once, then draws from those rectangles on each copy.
 * Pixels are read row by row into covers, and the constructor folds neighbouring rows into bands.
 * One walk over the bands, opaque pieces before blended ones, serves the list of pieces, the copy
 * through the renderer and the copy written straight into the frame. Copying tries the direct way
 * first and falls back on the renderer when that declines, which it does before writing anything.
 */
#include "platform/render/CopyPieces.h"

#include "platform/render/TexturePixels.h"

#include <SDL.h>

#include <algorithm>

namespace {

int widthOf(const std::vector<RowCover>& runs) {
    int total = 0;
    for (const RowCover& run : runs) {
        total += run.width();
    }
    return total;
}

// The columns both lists of runs (each left to right, apart) cover.
std::vector<RowCover> shared(const std::vector<RowCover>& first, const std::vector<RowCover>& second) {
    std::vector<RowCover> both;
    auto a = first.begin();
    auto b = second.begin();
    // The run that ends first can meet nothing further in the other list, so it is the one stepped
    // past. With 0..100 and 120..200 against 50..150 this gives 50..100, then 120..150.
    while (a != first.end() && b != second.end()) {
        const RowCover common{std::max(a->left, b->left), std::min(a->right, b->right)};
        if (common.width() > 0) {
            both.push_back(common);
        }
        (a->right < b->right ? a : b)++;
    }
    return both;
}

} // namespace

CopyPieces::Row CopyPieces::readRow(const std::uint32_t* pixels, int width) {
    Row row;
    // Where the open run of opaque pixels began; -1 while none is open.
    int start = -1;
    const auto endRun = [&](int x) {
        if (start < 0) {
            return;
        }
        const RowCover run{start, x};
        if (run.width() >= fewestCopiedAlone) {
            row.opaque.push_back(run);
        }
        // Only a strictly longer run replaces the one held, so the leftmost of equals stays.
        if (run.width() > row.longestOpaque.width()) {
            row.longestOpaque = run;
        }
        start = -1;
    };
    for (int x = 0; x < width; ++x) {
        const std::uint32_t alpha = pixels[x] >> 24;
        if (alpha != 0u) {
            // The left edge is set by the first pixel that is not transparent, and the right edge
            // moves to one past the latest, so transparent gaps between them count as drawn.
            row.drawn = {row.drawn.width() == 0 ? x : row.drawn.left, x + 1};
        }
        if (alpha == 255u) {
            start = start < 0 ? x : start;
        } else {
            endRun(x);
        }
    }
    // A run that reaches the right edge meets no pixel to end it, so it is closed here.
    endRun(width);
    return row;
}

CopyPieces::CopyPieces(const std::vector<Row>& rows, int width) : cut(true) {
    // Opaque width of the row that began the current band. Shared runs shrink as rows join, so
    // measuring against this instead of what is left stops a slanted edge from wearing them away
    // little by little.
    int firstOpaqueWidth = 0;
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const Row& row = rows[static_cast<std::size_t>(index)];
        if (row.drawn.width() == 0) {
            continue;
        }
        // A fully transparent row adds no band, so the next drawn row no longer follows the last
        // band directly and has to begin its own.
        if (!bands.empty() && bands.back().rows.end() == index && join(bands.back(), row, firstOpaqueWidth)) {
            continue;
        }
        bands.push_back({{index, 1}, {std::max(row.drawn.left, 0), std::min(row.drawn.right, width)}, row.opaque});
        firstOpaqueWidth = widthOf(row.opaque);
    }
}

CopyPieces CopyPieces::of(const std::uint32_t* pixels, int width, int height, int pitch) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        // Pitch is in bytes and the pointer steps in pixels of four bytes, hence the division.
        rows.push_back(readRow(pixels + static_cast<std::ptrdiff_t>(y) * (pitch / 4), width));
    }
    return CopyPieces(rows, width);
}

bool CopyPieces::join(Band& band, const Row& row, int firstOpaqueWidth) {
    // Rows with wide opaque runs and rows without never share a band, since the two kinds are
    // compared by different measures below.
    if (band.opaque.empty() != row.opaque.empty()) {
        return false;
    }
    const RowCover either{std::min(band.drawn.left, row.drawn.left), std::max(band.drawn.right, row.drawn.right)};
    if (band.opaque.empty()) {
        const RowCover both{std::max(band.drawn.left, row.drawn.left), std::min(band.drawn.right, row.drawn.right)};
        // Three quarters without fractions: a band drawn in 0..100 takes a row drawn in 10..110
        // (90 shared of 110, 360 against 330) but not one in 20..120 (80 of 120, 320 against 360).
        if (both.width() * 4 < either.width() * 3) {
            return false;
        }
    } else {
        std::vector<RowCover> both = shared(band.opaque, row.opaque);
        if (widthOf(both) * 4 < std::max(firstOpaqueWidth, widthOf(row.opaque)) * 3) {
            return false;
        }
        // Opaque columns may only narrow, because they are copied without blending and must be
        // opaque in each row of the band. Columns dropped here are blended instead.
        band.opaque = std::move(both);
    }
    // Drawn columns may only widen. The extra pixels this brings into a row are transparent, and
    // blending those changes nothing.
    band.drawn = either;
    ++band.rows.count;
    return true;
}

template <typename Visit> void CopyPieces::forEachPiece(Visit visit) const {
    const auto area = [](const Band& band, int left, int right) {
        return PixelArea{left, band.rows.first, right - left, band.rows.count};
    };
    for (const Band& band : bands) {
        for (const RowCover& run : band.opaque) {
            visit(area(band, run.left, run.right), false);
        }
    }
    for (const Band& band : bands) {
        // Walks the gaps between opaque runs, which needs them in order and apart. Drawn 10..200
        // with opaque 50..120 gives blended pieces 10..50 and 120..200.
        int left = band.drawn.left;
        for (const RowCover& run : band.opaque) {
            if (run.left > left) {
                visit(area(band, left, run.left), true);
            }
            left = run.right;
        }
        if (band.drawn.right > left) {
            visit(area(band, left, band.drawn.right), true);
        }
    }
}

std::vector<CopyPieces::Piece> CopyPieces::pieces() const {
    std::vector<Piece> all;
    forEachPiece([&](const PixelArea& area, bool blended) { all.push_back({area, blended}); });
    return all;
}

void CopyPieces::copy(SDL_Renderer* renderer, SDL_Texture* picture, int x, int y, const FramePixels& frame) const {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureAlphaMod(picture, &alpha);
    if (cut && blend == SDL_BLENDMODE_BLEND && alpha == 255 && copyInto(renderer, picture, x, y, frame)) {
        return;
    }
    // A picture never cut has no bands to draw from. With another blending the pieces would not
    // match a whole copy: without any, for one, transparent pixels overwrite the target too and
    // could not be left out.
    if (!cut || blend != SDL_BLENDMODE_BLEND) {
        int width = 0, height = 0;
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
        const SDL_Rect whole{x, y, width, height};
        SDL_RenderCopy(renderer, picture, nullptr, &whole);
        return;
    }
    // Pieces outside the clip are left out before the renderer is asked: a copy cut to a few rows
    // costs only the pieces that reach them.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped) {
        SDL_RenderGetClipRect(renderer, &clip);
    }
    const auto copyArea = [&](const PixelArea& area) {
        const SDL_Rect from{area.x, area.y, area.width, area.height};
        const SDL_Rect to{x + area.x, y + area.y, area.width, area.height};
        // Both rectangles are measured from the viewport's corner, so they compare without
        // shifting.
        if (!clipped || SDL_HasIntersection(&to, &clip) == SDL_TRUE) {
            SDL_RenderCopy(renderer, picture, &from, &to);
        }
    };
    if (alpha != 255) {
        // Nothing stays opaque: each band is blended whole.
        for (const Band& band : bands) {
            copyArea({band.drawn.left, band.rows.first, band.drawn.width(), band.rows.count});
        }
        return;
    }
    // A software renderer prepares its copying afresh whenever the blending changes, so all the
    // opaque pieces are copied together, then all the blended ones.
    bool opaquePart = true;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    forEachPiece([&](const PixelArea& area, bool blended) {
        // Switches once, at the first blended piece; this relies on the walk giving all opaque
        // pieces before it.
        if (blended && opaquePart) {
            SDL_SetTextureBlendMode(picture, blend);
            opaquePart = false;
        }
        copyArea(area);
    });
    // Needed even after the switch above: a picture with opaque pieces only never reaches it and
    // would be left without blending.
    SDL_SetTextureBlendMode(picture, blend);
}

bool CopyPieces::copyInto(SDL_Renderer* renderer, SDL_Texture* picture, int x, int y,
                          const FramePixels& frame) const {
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    // The pixels are written as stored, so a tint would be lost. Alpha modulation has already been
    // ruled out by the caller.
    if (r != 255 || g != 255 || b != 255) {
        return false;
    }
    const TexturePixels own(picture);
    if (!own || own.format() != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    // Asked for last, as it makes the renderer carry out its waiting drawing, which must lie
    // beneath the pieces written here.
    const std::optional<FramePixels::Target> target = frame.writable(renderer);
    if (!target) {
        return false;
    }
    forEachPiece([&](const PixelArea& area, bool blended) {
        const std::uint32_t* from = own.pixels() + static_cast<std::ptrdiff_t>(area.y) * own.stride() + area.x;
        if (blended) {
            target->blend(from, own.stride(), x + area.x, y + area.y, area.width, area.height);
        } else {
            target->copy(from, own.stride(), x + area.x, y + area.y, area.width, area.height, target->keptBits);
        }
    });
    return true;
}
