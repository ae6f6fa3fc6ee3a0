/*
 * Draws a layer into a texture once and copies that texture to the frame until the layer's
 * fingerprint, the frame's size or the renderer changes. An update takes the digest, picks the
 * rows to redraw, draws them into the target and, where target and picture are two textures,
 * carries them over through a copy in memory. Showing relies on an update made for the same
 * renderer and size, and otherwise draws the layer itself. The first failure to make, draw or read
 * back the textures switches the object to direct drawing, and nothing here switches it back.
 */
#include "platform/render/LayerPicture.h"

#include "platform/Log.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/RenderContext.h"
#include "platform/render/ScreenLayer.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Alpha sits in the top byte, where readRow looks for it, and a pixel takes four bytes, hence the
// pitch of width * 4. Reading back and uploading in this one format keeps the pixels in memory as
// they are.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Blending over the world colours already multiplied by their coverage.
SDL_BlendMode premultipliedOver() {
    // The source factor is one because the colour already carries its coverage: white at alpha 128
    // is stored as about 128 and adds 128 to what is left of the world, instead of being halved a
    // second time.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Drawn with alpha blending over transparent black, a texture's colours come out multiplied by
// their coverage; divided by it again they blend over the world as the drawings themselves do.
std::uint32_t unpremultiplied(std::uint32_t pixel, std::uint32_t alpha) {
    // A pixel without coverage has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (alpha == 0) {
        return 0;
    }
    // Adding half of alpha rounds to the nearest level: a stored 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128. The cap keeps a channel stored above its alpha from spilling into the next
    // one: 100 at alpha 50 gives 510, cut to 255.
    const auto straight = [&](int shift) {
        const std::uint32_t value = (pixel >> shift & 0xffu) * 255u + alpha / 2u;
        return std::min<std::uint32_t>(value / alpha, 255u) << shift;
    };
    return alpha << 24 | straight(16) | straight(8) | straight(0);
}

} // namespace

CopyPieces::Row LayerPicture::readRow(std::uint32_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t alpha = row[x] >> 24;
        // Dividing by full coverage changes nothing, so opaque pixels are skipped. The row is
        // rewritten in place, so it must come fresh from the target: a second pass would divide
        // its colours twice.
        if (alpha != 255u) {
            row[x] = unpremultiplied(row[x], alpha);
        }
    }
    return CopyPieces::readRow(row, width);
}

LayerPicture::~LayerPicture() {
    releaseTextures();
}

void LayerPicture::update(ScreenLayer& layer, RenderContext& context, std::optional<LayerDrawings> known) {
    // Cleared before the early returns, so an update that finds nothing to do reports no rows.
    updated.clear();
    if (drawsDirectly) {
        return;
    }
    LayerDrawings now = known ? std::move(*known) : drawingsOf(layer, context);
    if (fits(context) && drawn == now.fingerprint) {
        return;
    }
    // Chosen before redraw, while the old size and the old drawings are still there to compare
    // with.
    updated = rowsToRedraw(context, now.drawings);
    if (!redraw(layer, context, updated)) {
        Log::write(std::string("Window: the screens are drawn directly, every frame (") + SDL_GetError() + ")");
        drawsDirectly = true;
        releaseTextures();
        return;
    }
    // Recorded only once the picture really holds these drawings, as the next update measures its
    // changes against them.
    drawn = now.fingerprint;
    drawnDrawings = std::move(now.drawings);
}

void LayerPicture::show(ScreenLayer& layer, RenderContext& context) {
    if (drawsDirectly || !fits(context)) {
        layer.draw(context);
        return;
    }
    pieces.copy(context.renderer, picture, 0, 0, context.frame);
}

// Runs the layer's own draw with a context that carries a fingerprint and a list of drawings, so
// the digest follows the same path as the real drawing.
LayerDrawings LayerPicture::drawingsOf(ScreenLayer& layer, RenderContext& context) const {
    FrameFingerprint fingerprint;
    LayerDrawings found;
    RenderContext probe{context.renderer, context.textures, context.pixelWidth, context.pixelHeight, &fingerprint,
                        &found.drawings};
    layer.draw(probe);
    found.fingerprint = fingerprint.value();
    return found;
}

// Also false after releaseTextures, which leaves no picture, so redraw then makes new textures.
bool LayerPicture::fits(const RenderContext& context) const {
    return picture != nullptr && renderer == context.renderer && width == context.pixelWidth &&
           height == context.pixelHeight;
}

std::vector<PixelRows> LayerPicture::rowsToRedraw(const RenderContext& context,
                                                  const std::vector<DrawingRows>& now) const {
    const std::vector<PixelRows> all{{0, context.pixelHeight}};
    if (!fits(context) || !drawn) {
        return all;
    }
    const std::vector<PixelRows> changed = changedRows(drawnDrawings, now);
    int count = 0;
    for (const PixelRows& rows : changed) {
        count += rows.count;
    }
    // Drawing most of the picture in pieces costs more than drawing it whole.
    return count * 4 > height * 3 ? all : changed;
}

bool LayerPicture::redraw(ScreenLayer& layer, RenderContext& context, const std::vector<PixelRows>& rows) {
    if (!fits(context) && !makeTextures(context)) {
        return false;
    }
    if (!drawIntoTarget(layer, context, rows)) {
        return false;
    }
    return picture == target || takeIntoPicture(rows);
}

bool LayerPicture::takeIntoPicture(const std::vector<PixelRows>& rows) {
    for (const PixelRows& run : rows) {
        // Rows keep their place in the full-size buffer: with a width of 540, a run starting at
        // row 10 begins at pixel 5400. Rows outside the runs still hold colours divided by an
        // earlier update.
        std::uint32_t* first = pixels.data() + static_cast<std::ptrdiff_t>(run.first) * width;
        for (int row = run.first; row < run.end(); ++row) {
            CopyPieces::Row& read = rowsRead[static_cast<std::size_t>(row)];
            read = readRow(first + static_cast<std::ptrdiff_t>(row - run.first) * width, width);
            opaque[static_cast<std::size_t>(row)] = read.longestOpaque;
        }
        const SDL_Rect area{0, run.first, width, run.count};
        if (SDL_UpdateTexture(picture, &area, first, width * 4) != 0) {
            return false;
        }
    }
    // Cut again from all the rows, since those not drawn this time keep what was read of them
    // before.
    pieces = CopyPieces(rowsRead, width);
    return true;
}

bool LayerPicture::makeTextures(const RenderContext& context) {
    // The old textures go before the renderer and size are overwritten. When a later step fails,
    // what was made so far stays in the members for update to release.
    releaseTextures();
    drawn.reset();
    renderer = context.renderer;
    width = context.pixelWidth;
    height = context.pixelHeight;
    target = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        return false;
    }
    // Where the blend mode is accepted one texture serves as both target and picture, so nothing
    // is read back and the cover is left empty.
    if (SDL_SetTextureBlendMode(target, premultipliedOver()) == 0) {
        picture = target;
        pieces = CopyPieces();
        opaque.clear();
        return true;
    }
    // The renderer blends only straight colours (the software one): the picture is made from
    // what the target holds, read back.
    picture = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (picture == nullptr || SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND) != 0) {
        return false;
    }
    // Sized for the whole frame, so later partial updates can index by the row's number in the
    // frame.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    rowsRead.assign(static_cast<std::size_t>(height), CopyPieces::Row{});
    opaque.assign(static_cast<std::size_t>(height), RowCover{});
    return true;
}

bool LayerPicture::drawIntoTarget(ScreenLayer& layer, RenderContext& context, const std::vector<PixelRows>& rows) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        return false;
    }
    const bool whole = rows.size() == 1 && rows.front() == PixelRows{0, height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    if (whole) {
        SDL_RenderClear(renderer);
        layer.draw(context);
    } else {
        // Without blending, the transparent fill replaces the old pixels; blended, it would leave
        // them standing under the new drawing.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (const PixelRows& run : rows) {
            const SDL_Rect area{0, run.first, width, run.count};
            SDL_RenderFillRect(renderer, &area);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // Read back, only the rows are kept: what is drawn past them does no harm.
        RenderContext inRows = context;
        inRows.onlyRows = &rows;
        // When the target is itself the picture shown, anything drawn outside the rows would stay
        // visible on top of what is already there.
        inRows.cutToRows = picture == target;
        layer.draw(inRows);
    }
    bool read = true;
    // Skipped when the target is the picture. It has to come before the previous target is set
    // again, because SDL reads from the current one.
    for (std::size_t i = 0; picture != target && read && i < rows.size(); ++i) {
        const SDL_Rect area{0, rows[i].first, width, rows[i].count};
        std::uint32_t* into = pixels.data() + static_cast<std::ptrdiff_t>(rows[i].first) * width;
        read = SDL_RenderReadPixels(renderer, &area, pixelFormat, into, width * 4) == 0;
    }
    SDL_SetRenderTarget(renderer, previous);
    return read;
}

void LayerPicture::releaseTextures() {
    if (target != nullptr) {
        SDL_DestroyTexture(target);
    }
    // Both pointers may name one texture, which must be destroyed only once. Setting them to null
    // afterwards lets the destructor call this again after a failed update.
    if (picture != nullptr && picture != target) {
        SDL_DestroyTexture(picture);
    }
    target = nullptr;
    picture = nullptr;
}
