/*
 * Turns rectangles, nine-piece sprites and lines of text into SDL draw calls or, when the context
 * carries a fingerprint, into digests that leave the renderer untouched. The public drawing calls
 * share one path: drop what is fully transparent, record and return when fingerprinting, drop what
 * misses the wanted rows, then draw through inEachBandReached and drawQuad. The clip stack and the
 * shade are state shared by drawing and digest, so both must be set before the drawing they are to
 * affect. Screen positions count upwards from the lower left and are subtracted from pixelHeight
 * where SDL needs them counted downwards.
 */
#include "platform/ui/UiPainter.h"

#include "platform/Sprite.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/TextSurfaceCache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Clamped first, as a value outside 0 to 1 would not fit in eight bits. Rounds to the nearest
// step: 0.5 gives 127.5, stored as 128.
Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// An upright rectangle: blitted or filled, which software renderers do much faster than
// triangles.
// The whole of a texture, in texture corners from (0, 0) at the upper left to (1, 1).
const Rect wholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

// Relies on drawQuad's check that the map neither turns nor mirrors: only then do local.min and
// local.max stay the lower-left and upper-right corners on screen. Colour goes in as texture
// modulation, which stays on the texture, so it is set again at each textured call.
void drawUpright(const RenderContext& context, SDL_Texture* texture, const Affine2& toScreen, const Rect& local,
                 SDL_Color shade, const Rect& uv) {
    // Edges on whole pixels, so that pieces sharing an edge meet without a gap or an overlap.
    const Vector2 low = toScreen.apply(local.min);
    const Vector2 high = toScreen.apply(local.max);
    const float left = std::round(low.x);
    const float right = std::round(high.x);
    const float bottom = std::round(low.y);
    const float top = std::round(high.y);
    // With 600 rows, a rectangle from 100 to 150 above the bottom starts at row 450 and is 50
    // high.
    const SDL_FRect target{left, static_cast<float>(context.pixelHeight) - top, right - left, top - bottom};
    // Rounding can leave nothing: edges at 10.1 and 10.4 both become 10.
    if (target.w <= 0.0f || target.h <= 0.0f) {
        return;
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, shade.r, shade.g, shade.b);
        SDL_SetTextureAlphaMod(texture, shade.a);
        if (uv.min == wholeTexture.min && uv.max == wholeTexture.max) {
            SDL_RenderCopyF(context.renderer, texture, nullptr, &target);
            return;
        }
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        // These are texels of the source, not the screen edges of the same names above. The size
        // is the difference of two rounded edges, so neighbouring parts split the texture at the
        // same texel: 0.25 to 0.75 of 64 texels is 16 to 48, 32 wide.
        const int left = static_cast<int>(std::lround(uv.min.x * static_cast<float>(width)));
        const int top = static_cast<int>(std::lround(uv.min.y * static_cast<float>(height)));
        const SDL_Rect source{left, top, static_cast<int>(std::lround(uv.max.x * static_cast<float>(width))) - left,
                              static_cast<int>(std::lround(uv.max.y * static_cast<float>(height))) - top};
        // A part narrower than a texel can round to nothing and is then left out.
        if (source.w > 0 && source.h > 0) {
            SDL_RenderCopyF(context.renderer, texture, &source, &target);
        }
        return;
    }
    // An opaque fill needs no blending, which costs software renderers most of a fill's time.
    SDL_SetRenderDrawBlendMode(context.renderer, shade.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(context.renderer, shade.r, shade.g, shade.b, shade.a);
    SDL_RenderFillRectF(context.renderer, &target);
}

// A quad of the local plane showing the part uv of the texture (texture corners from (0, 0)
// at the upper left to (1, 1)).
void drawQuad(const RenderContext& context, SDL_Texture* texture, const Affine2& toScreen, const Rect& local,
              Color color, float darkening, const Rect& uv = wholeTexture) {
    // Alpha is left out of the darkening, so a shaded drawing covers as much as an unshaded one.
    // Red 0.8 at a shade of 0.5 becomes 0.4, stored as 102.
    const SDL_Color shade = sdlColor({color.r * darkening, color.g * darkening, color.b * darkening, color.a});
    // A mirrored map has a negative a or d and takes the triangles below, since drawUpright would
    // see a negative size and draw nothing.
    if (toScreen.b == 0.0f && toScreen.c == 0.0f && toScreen.a > 0.0f && toScreen.d > 0.0f) {
        drawUpright(context, texture, toScreen, local, shade, uv);
        return;
    }
    const float height = static_cast<float>(context.pixelHeight);
    const auto corner = [&](Vector2 p, float u, float v) {
        const Vector2 screen = toScreen.apply(p);
        return SDL_Vertex{{screen.x, height - screen.y}, shade, {u, v}};
    };
    // Clockwise on screen from the upper left. Local y grows upwards and v downwards, so
    // local.max.y goes with uv.min.y.
    const std::array<SDL_Vertex, 4> vertices{
        corner({local.min.x, local.max.y}, uv.min.x, uv.min.y), corner({local.max.x, local.max.y}, uv.max.x, uv.min.y),
        corner({local.max.x, local.min.y}, uv.max.x, uv.max.y), corner({local.min.x, local.min.y}, uv.min.x, uv.max.y)};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    // Geometry without a texture uses the renderer's own blend mode, which an opaque upright fill
    // may have left at none. Textures carry the mode their caller set.
    if (!texture) {
        SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
}

} // namespace

UiPainter::UiPainter(RenderContext& context, TextSurfaceCache& texts)
    : context(context), texts(texts), fingerprint(context.fingerprint) {
    // A fingerprinting painter never changes the renderer, so it has no state to remember or give
    // back.
    if (fingerprint) {
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(context.renderer, &mode);
    previousBlendMode = static_cast<int>(mode);
}

UiPainter::~UiPainter() {
    if (fingerprint) {
        return;
    }
    SDL_RenderSetClipRect(context.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(context.renderer, static_cast<SDL_BlendMode>(previousBlendMode));
}

void UiPainter::drawRect(const Affine2& toScreen, const Rect& local, const Sprite* sprite, Color color) {
    // Tested before recording, so an invisible drawing does not alter the fingerprint either.
    if (color.a <= 0.0f) {
        return;
    }
    if (fingerprint) {
        record(digestOf(toScreen, local, sprite, color), toScreen, local);
        return;
    }
    // Comes before the texture lookup, so a drawing that is skipped does not ask for its texture.
    if (!reachesRowsDrawn(toScreen, local)) {
        return;
    }
    SDL_Texture* texture = sprite ? context.textures.texture(context.renderer, *sprite) : nullptr;
    // Without this return the null texture would reach drawQuad, which would fill the rectangle
    // with plain colour.
    if (sprite && !texture) {
        return;
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    inEachBandReached(toScreen, local, [&] { drawQuad(context, texture, toScreen, local, color, shade_); });
}

// Cuts the rectangle and the texture into matching three by three grids: column i spans xs[i] to
// xs[i + 1] on the plane and us[i] to us[i + 1] in the texture, and rows work likewise.
void UiPainter::drawSliced(const Affine2& toScreen, const Rect& local, const Sprite& sprite, Color color,
                           const Insets& border) {
    // The sprite's size divides the border further down, so it must not be zero.
    if (color.a <= 0.0f || sprite.width <= 0 || sprite.height <= 0) {
        return;
    }
    if (fingerprint) {
        FrameFingerprint digest = digestOf(toScreen, local, &sprite, color);
        // digestOf knows nothing of the border, so its four sides are added here, packed sixteen
        // bits apart: left 1 and right 2 alone give 0x20001.
        digest.add(static_cast<std::uint64_t>(border.left) | static_cast<std::uint64_t>(border.right) << 16 |
                   static_cast<std::uint64_t>(border.top) << 32 | static_cast<std::uint64_t>(border.bottom) << 48);
        record(digest, toScreen, local);
        return;
    }
    if (!reachesRowsDrawn(toScreen, local)) {
        return;
    }
    SDL_Texture* texture = context.textures.texture(context.renderer, sprite);
    if (!texture) {
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Corners keep their size, shrunk alike when the rectangle is smaller than two of them.
    const auto fit = [](float low, float high, float span) {
        // Borders of 10 and 30 in a span of 20 are halved to 5 and 15, which leaves the middle no
        // width. The test for both above zero prevents a division by zero when the span is
        // negative.
        const float both = low + high;
        const float shrink = both > span && both > 0.0f ? span / both : 1.0f;
        return std::array<float, 2>{low * shrink, high * shrink};
    };
    const auto [left, right] = fit(static_cast<float>(border.left), static_cast<float>(border.right), local.width());
    const auto [bottom, top] = fit(static_cast<float>(border.bottom), static_cast<float>(border.top), local.height());
    const std::array<float, 4> xs{local.min.x, local.min.x + left, local.max.x - right, local.max.x};
    // Runs from the top down, unlike xs, to keep step with vs, which grows downwards.
    const std::array<float, 4> ys{local.max.y, local.max.y - top, local.min.y + bottom, local.min.y};
    const float w = static_cast<float>(sprite.width);
    const float h = static_cast<float>(sprite.height);
    // Taken from the border before shrinking, so a shrunken corner still shows its whole part of
    // the sprite, only smaller. A left border of 8 in a sprite 32 wide ends at 0.25.
    const std::array<float, 4> us{0.0f, static_cast<float>(border.left) / w, 1.0f - static_cast<float>(border.right) / w,
                                  1.0f};
    const std::array<float, 4> vs{0.0f, static_cast<float>(border.top) / h, 1.0f - static_cast<float>(border.bottom) / h,
                                  1.0f};
    inEachBandReached(toScreen, local, [&] {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const Rect piece{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
                // A border side of zero, or a middle squeezed out by the corners, leaves pieces
                // with no area.
                if (piece.width() <= 0.0f || piece.height() <= 0.0f) {
                    continue;
                }
                drawQuad(context, texture, toScreen, piece, color, shade_,
                         {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
            }
        }
    });
}

void UiPainter::drawText(const Affine2& toScreen, Vector2 topLeft, const std::string& text, int pixelSize,
                         float unitsPerPixel, Color color) {
    if (fingerprint) {
        if (color.a > 0.0f) {
            FrameFingerprint digest = digestOf(toScreen, {topLeft, topLeft}, nullptr, color);
            digest.add(text);
            digest.add(static_cast<std::uint64_t>(pixelSize));
            digest.add(unitsPerPixel);
            // Where a text lands needs its size: only asked for when the rows are.
            SDL_Surface* surface = context.drawings ? texts.surface(text, pixelSize) : nullptr;
            // The rectangle matters only for the rows record keeps, so a single point will do when
            // there are no drawings or no surface.
            record(digest, toScreen, surface ? textArea(surface, topLeft, unitsPerPixel) : Rect{topLeft, topLeft});
        }
        return;
    }
    SDL_Surface* surface = color.a > 0.0f ? texts.surface(text, pixelSize) : nullptr;
    if (!surface) {
        return;
    }
    const Rect local = textArea(surface, topLeft, unitsPerPixel);
    if (!reachesRowsDrawn(toScreen, local)) {
        return;
    }
    // Made only once the text is known to reach the wanted rows, and kept until every band is
    // drawn. The texture belongs to this call and is destroyed below, while the surface came from
    // texts and is not freed here.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(context.renderer, surface);
    if (!texture) {
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    inEachBandReached(toScreen, local, [&] { drawQuad(context, texture, toScreen, local, color, shade_); });
    SDL_DestroyTexture(texture);
}

// The stack holds limits already intersected, so its last entry alone is the current limit and
// popping brings the outer one back. Within 0 to 100, pushing 50 to 150 stores 50 to 100.
// Rectangles that do not meet leave max below min, and clipRect keeps the resulting size from
// going negative.
void UiPainter::pushClip(const Rect& screen) {
    Rect limit = screen;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        limit = {{std::max(limit.min.x, outer.min.x), std::max(limit.min.y, outer.min.y)},
                 {std::min(limit.max.x, outer.max.x), std::min(limit.max.y, outer.max.y)}};
    }
    clips.push_back(limit);
    applyClip();
}

void UiPainter::popClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
    applyClip();
}

FrameFingerprint UiPainter::digestOf(const Affine2& toScreen, const Rect& local, const Sprite* sprite,
                                     Color color) const {
    FrameFingerprint digest;
    digest.add(toScreen);
    digest.add(local);
    // The sprite counts by its address, not by its pixels.
    digest.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(sprite)));
    digest.add(color);
    digest.add(shade_);
    digest.add(clips.empty() ? Rect{} : clips.back());
    return digest;
}

void UiPainter::record(const FrameFingerprint& digest, const Affine2& toScreen, const Rect& local) {
    fingerprint->add(digest.value());
    if (context.drawings) {
        PixelRows rows = rowsReached(toScreen, local);
        // Rows outside the clip cannot change, so they are cut off. A drawing clipped away
        // entirely is still listed, with no rows.
        if (!clips.empty()) {
            rows = common(rows, clipRect(clips.back()));
        }
        context.drawings->push_back({rows, digest.value()});
    }
}

Rect UiPainter::textArea(const SDL_Surface* surface, Vector2 topLeft, float unitsPerPixel) {
    const Vector2 size{static_cast<float>(surface->w) * unitsPerPixel, static_cast<float>(surface->h) * unitsPerPixel};
    // Text hangs down from topLeft: a surface of 200 by 40 pixels at 0.5 units each, placed at
    // (10, 50), covers x 10 to 110 and y 30 to 50.
    return {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
}

PixelRows UiPainter::rowsReached(const Affine2& toScreen, const Rect& local) const {
    // All four corners are needed, as under a rotation any of them may be the lowest or highest.
    const std::array<Vector2, 4> corners{toScreen.apply(local.min), toScreen.apply(local.max),
                                         toScreen.apply({local.min.x, local.max.y}),
                                         toScreen.apply({local.max.x, local.min.y})};
    float low = corners[0].y;
    float high = corners[0].y;
    for (const Vector2& corner : corners) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    // A row more on each side for the rounding of edges to whole pixels.
    const float frame = static_cast<float>(context.pixelHeight);
    // In a frame of 600 rows, y from 100 to 150 gives rows 449 up to but not including 501.
    // Something wholly off the frame ends with a count of zero.
    const int first = std::max(0, static_cast<int>(std::floor(frame - high)) - 1);
    const int end = std::min(context.pixelHeight, static_cast<int>(std::ceil(frame - low)) + 1);
    return {first, std::max(0, end - first)};
}

bool UiPainter::reachesRowsDrawn(const Affine2& toScreen, const Rect& local) const {
    if (!context.onlyRows) {
        return true;
    }
    const PixelRows reached = rowsReached(toScreen, local);
    // An empty list of rows matches nothing, whereas no list at all lets everything through.
    return std::ranges::any_of(*context.onlyRows, [&](const PixelRows& band) { return band.overlaps(reached); });
}

// applyClip and inEachBandReached must agree on who sets the renderer's clip, so both ask here.
bool UiPainter::cutsToBands() const { return context.onlyRows && context.cutToRows; }

// May call draw several times, so draw must be repeatable. Bands should not overlap each other, or
// translucent drawings would blend twice where they do.
template <class Draw>
void UiPainter::inEachBandReached(const Affine2& toScreen, const Rect& local, Draw&& draw) {
    if (!cutsToBands()) {
        draw();
        return;
    }
    const PixelRows reached = rowsReached(toScreen, local);
    for (const PixelRows& band : *context.onlyRows) {
        if (!band.overlaps(reached)) {
            continue;
        }
        SDL_Rect clip = clips.empty() ? SDL_Rect{0, 0, context.pixelWidth, context.pixelHeight} : clipRect(clips.back());
        // The clip, the band and the context's columns are intersected: a clip over rows 100 to
        // 200 and a band over 180 to 260 leave 180 to 200.
        const int top = std::max(clip.y, band.first);
        const int bottom = std::min(clip.y + clip.h, band.end());
        const int left = std::max(clip.x, context.firstColumn);
        const int right = std::min(clip.x + clip.w, context.endColumn);
        if (bottom <= top || right <= left) {
            continue;
        }
        clip = {left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(context.renderer, &clip);
        draw();
    }
}

// Rounds outwards, so pixels only partly inside stay drawable. With 600 rows, x 10.4 to 50.2 and y
// 100 to 150.5 give left 10, top 449, width 41 and height 51.
SDL_Rect UiPainter::clipRect(const Rect& r) const {
    const int left = static_cast<int>(std::floor(r.min.x));
    const int top = static_cast<int>(std::floor(static_cast<float>(context.pixelHeight) - r.max.y));
    const int width = std::max(0, static_cast<int>(std::ceil(r.max.x)) - left);
    const int height = std::max(0, static_cast<int>(std::ceil(static_cast<float>(context.pixelHeight) - r.min.y)) - top);
    return {left, top, width, height};
}

PixelRows UiPainter::common(const PixelRows& rows, const SDL_Rect& clip) {
    const int first = std::max(rows.first, clip.y);
    const int end = std::min(rows.end(), clip.y + clip.h);
    // Ranges that do not meet give a count of zero rather than a negative one.
    return {first, std::max(0, end - first)};
}

void UiPainter::applyClip() const {
    // Cut to bands of rows, each drawing is clipped to the bands it reaches as it is drawn.
    if (fingerprint || cutsToBands()) {
        return;
    }
    if (clips.empty()) {
        SDL_RenderSetClipRect(context.renderer, nullptr);
        return;
    }
    const SDL_Rect clip = clipRect(clips.back());
    SDL_RenderSetClipRect(context.renderer, &clip);
}
