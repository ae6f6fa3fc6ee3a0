/*
 * Paints renderers once into textures, cut into horizontal bands, and then shows each frame by
 * copying those. prepare must run first in a frame: it compares the renderers with the stamps of
 * the last bake, makes the bands in view and lists the copies that opaqueAreas and draw then read.
 * Making a band goes from bandArea through paintOffscreen and undoPremultipliedAlpha to a texture,
 * and overSky adds an unblended version where the scale allows. The copies borrow textures that
 * the bands own, so they hold only until the next prepare. When a band cannot be made, draw paints
 * the renderers themselves.
 */
#include "platform/render/StaticBackground.h"

#include "platform/render/TexturePixels.h"
#include "platform/render/RenderTargetKeeper.h"
#include "platform/render/RendererPainter.h"
#include "platform/render/WorldView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// The format an opaque picture is copied fastest in: the window's own, when it has no alpha
// (the software renderer then copies rows as they are instead of pixel by pixel).
Uint32 opaquePictureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const bool rgb = window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888;
    return rgb ? Uint32{SDL_PIXELFORMAT_RGB888} : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

} // namespace

StaticBackground::~StaticBackground() { discard(); }

// No index lies in the range from 0 to -1, so every band is dropped.
void StaticBackground::discard() { dropBandsOutside(0, -1); }

void StaticBackground::dropBandsOutside(int first, int last) {
    std::erase_if(bands, [&](const Band& band) {
        if (band.index >= first && band.index <= last) {
            return false;
        }
        // A Band holds plain pointers, so its textures have to be destroyed here, before the entry
        // is erased.
        SDL_DestroyTexture(band.picture);
        if (band.overSky != nullptr) {
            SDL_DestroyTexture(band.overSky);
        }
        return true;
    });
}

std::vector<StaticBackground::Stamp> StaticBackground::stampsOf(const std::vector<const Renderer*>& renderers) {
    std::vector<Stamp> result;
    result.reserve(renderers.size());
    for (const Renderer* shown : renderers) {
        // The object's id stands beside the pointer so that a new renderer at a deleted one's
        // address is still told apart by its object's id. The stamps are compared in order, so a
        // changed drawing order also causes a new bake.
        result.push_back({shown, shown->gameObject().id(), shown->revision(), shown->transform().version()});
    }
    return result;
}

void StaticBackground::prepare(const std::vector<const Renderer*>& renderers, const WorldView& view,
                               RendererPainter& painter, Rgba sky) {
    copies.clear();
    drawsOneByOne = false;
    // Returns before the stamps are compared, so the bands stay and serve again if the same
    // renderers come back unchanged.
    if (renderers.empty()) {
        return;
    }
    std::vector<Stamp> current = stampsOf(renderers);
    // The outcome of plan is kept in planned until the stamps or the scale differ again, so a
    // failed plan is not repeated every frame.
    if (current != stamps || bakedPixelsPerUnit != view.pixelsPerUnit) {
        stamps = std::move(current);
        bakedPixelsPerUnit = view.pixelsPerUnit;
        discard();
        planned = plan(renderers, view.pixelsPerUnit);
        ++bakes;
    }
    const Rect visible = view.visibleWorld();
    // Rounded up to count a last, partly filled band: 1300 rows make (1300 + 511) / 512 = 3 bands.
    const int count = (pixelHeight + bandHeight - 1) / bandHeight;
    // World y grows upwards and picture rows downwards, so rows are counted from the area's top.
    // With the top at y = 10 and 100 pixels per unit, y = 4 is row 600, in band 1.
    const auto rowOf = [&](float y) { return static_cast<int>(std::floor((area.max.y - y) * bakeScale)); };
    // Clamping gives a view beyond the area its nearest band. The inner max keeps the upper bound
    // from falling below 0 when nothing was ever planned; the loop then still runs for band 0 and
    // switches to drawing one by one.
    const int first = std::clamp(rowOf(visible.max.y) / bandHeight, 0, std::max(0, count - 1));
    const int last = std::clamp(rowOf(visible.min.y) / bandHeight, 0, std::max(0, count - 1));
    if (planned) {
        // The margin saves baking a band again when the view moves back and forth over its edge.
        dropBandsOutside(first - bandsKeptAround, last + bandsKeptAround);
    }
    for (int index = first; index <= last; ++index) {
        // The pointer leads into the bands vector, which the next call may grow and move, so it is
        // used within this turn of the loop only.
        Band* shownBand = planned ? band(index, renderers, painter) : nullptr;
        if (shownBand == nullptr) {
            // Without a picture to draw into, the renderers are drawn one by one.
            copies.clear();
            drawsOneByOne = true;
            return;
        }
        const Rect shown = bandArea(index);
        const Vector2 topLeft = view.toPixels({shown.min.x, shown.max.y});
        Copy copy{shownBand->picture,
                  {topLeft.x, topLeft.y, shown.width() * view.pixelsPerUnit, shown.height() * view.pixelsPerUnit},
                  false};
        // An exact comparison works because plan takes the view's scale unaltered unless the width
        // forces a smaller one. In that case the copy stays stretched and blended.
        if (bakeScale == view.pixelsPerUnit) {
            // Baked at the view's scale, the picture is copied pixel for pixel: not stretched by
            // a rounding, and without the cost of a stretch; laid over the sky already, without
            // the cost of blending.
            int width = 0, height = 0;
            SDL_QueryTexture(copy.picture, nullptr, nullptr, &width, &height);
            // Whole coordinates here make the integer casts in opaqueAreas and copyInto exact, so
            // the area reported as covered is the one drawn.
            copy.target = {std::trunc(topLeft.x), std::trunc(topLeft.y), static_cast<float>(width),
                           static_cast<float>(height)};
            if (SDL_Texture* laid = overSky(*shownBand, sky)) {
                copy.picture = laid;
                copy.opaque = true;
            }
        }
        copies.push_back(copy);
    }
}

std::vector<PixelArea> StaticBackground::opaqueAreas() const {
    std::vector<PixelArea> areas;
    for (const Copy& copy : copies) {
        // Blended copies are left out because what lies behind them can show through. The areas
        // are not cut to the frame here.
        if (copy.opaque) {
            areas.push_back({static_cast<int>(copy.target.x), static_cast<int>(copy.target.y),
                             static_cast<int>(copy.target.w), static_cast<int>(copy.target.h)});
        }
    }
    return areas;
}

void StaticBackground::draw(const std::vector<const Renderer*>& renderers, const WorldView& view,
                            RendererPainter& painter) const {
    if (drawsOneByOne) {
        for (const Renderer* shown : renderers) {
            painter.paint(*shown, view);
        }
        return;
    }
    for (const Copy& copy : copies) {
        // Writing straight into the frame is tried first; where copyInto refuses, the renderer
        // makes the same copy.
        if (copy.opaque && copyInto(copy)) {
            continue;
        }
        const SDL_FRect target{copy.target.x, copy.target.y, copy.target.w, copy.target.h};
        SDL_RenderCopyF(renderer, copy.picture, nullptr, &target);
    }
}

bool StaticBackground::copyInto(const Copy& copy) const {
    const TexturePixels own(copy.picture);
    // Pixels are written one to one, so a target of any other size has to go through the renderer.
    if (!own || static_cast<float>(own.width()) != copy.target.w || static_cast<float>(own.height()) != copy.target.h) {
        return false;
    }
    const std::optional<FramePixels::Target> target = frame.writable(renderer);
    if (!target || target->format != own.format()) {
        return false;
    }
    // Opaque copies lie at whole pixels, in the frame's own format.
    target->copy(own.pixels(), own.stride(), static_cast<int>(copy.target.x), static_cast<int>(copy.target.y),
                 own.width(), own.height(), 0xffffffffu);
    return true;
}

bool StaticBackground::plan(const std::vector<const Renderer*>& renderers, float pixelsPerUnit) {
    if (!SDL_RenderTargetSupported(renderer) || pixelsPerUnit <= 0.0f) {
        return false;
    }
    // Needs at least one renderer, which prepare ensures by returning early on an empty list.
    area = renderers.front()->bounds();
    for (const Renderer* shown : renderers) {
        area = area.united(shown->bounds());
    }
    // Each band is a picture as wide as the area and at most bandHeight rows tall: only the
    // width has to fit the largest picture.
    const float widest = std::max(area.width(), 1e-3f);
    // An area 200 units wide at 100 pixels per unit would need 20000 pixels; with a limit of 8192
    // the scale drops to 40.96.
    bakeScale = std::min(pixelsPerUnit, static_cast<float>(largestSide(renderer)) / widest);
    pixelWidth = std::max(1, static_cast<int>(std::ceil(area.width() * bakeScale)));
    pixelHeight = std::max(1, static_cast<int>(std::ceil(area.height() * bakeScale)));
    // The pictures' pixels cover the area exactly.
    area.max = area.min + Vector2{pixelWidth / bakeScale, pixelHeight / bakeScale};
    return true;
}

Rect StaticBackground::bandArea(int index) const {
    const int top = index * bandHeight;
    // The lowest band may be shorter: with 1300 rows, band 2 runs from row 1024 to 1300 and has
    // 276.
    const int bottom = std::min(pixelHeight, top + bandHeight);
    return {{area.min.x, area.max.y - static_cast<float>(bottom) / bakeScale},
            {area.max.x, area.max.y - static_cast<float>(top) / bakeScale}};
}

StaticBackground::Band* StaticBackground::band(int index, const std::vector<const Renderer*>& renderers,
                                                RendererPainter& painter) {
    for (Band& kept : bands) {
        if (kept.index == index) {
            return &kept;
        }
    }
    SDL_Texture* picture = bake(index, renderers, painter);
    // Nothing is stored for a failure, so the next prepare that needs this band tries again.
    if (picture == nullptr) {
        return nullptr;
    }
    bands.push_back({index, picture, nullptr, Rgba{}});
    return &bands.back();
}

SDL_Texture* StaticBackground::overSky(Band& band, Rgba sky) {
    if (band.overSky != nullptr && band.sky == sky) {
        return band.overSky;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(band.picture, nullptr, nullptr, &width, &height);
    const Uint32 format = opaquePictureFormat(renderer);
    if (band.overSky == nullptr) {
        // Streaming, so that the software renderer lets its pixels be written into the frame.
        band.overSky = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (band.overSky == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(band.overSky, SDL_BLENDMODE_NONE);
    }
    // A streaming texture cannot be a render target, so the blending happens on this temporary one
    // and the result travels through memory.
    SDL_Texture* canvas = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas == nullptr) {
        return nullptr;
    }
    // Blended here once as it would be over the cleared frame at every draw.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool laid = false;
    {
        const RenderTargetKeeper frame(renderer);
        Uint8 colour[4];
        SDL_GetRenderDrawColor(renderer, &colour[0], &colour[1], &colour[2], &colour[3]);
        SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, band.picture, nullptr, nullptr);
        SDL_SetRenderDrawColor(renderer, colour[0], colour[1], colour[2], colour[3]);
        // Reads from the current target, so it has to happen while canvas is still set.
        laid = SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), width * 4) == 0;
    }
    SDL_DestroyTexture(canvas);
    if (!laid || SDL_UpdateTexture(band.overSky, nullptr, pixels.data(), width * 4) != 0) {
        return nullptr;
    }
    band.sky = sky;
    return band.overSky;
}

SDL_Texture* StaticBackground::bake(int index, const std::vector<const Renderer*>& renderers,
                                    RendererPainter& painter) {
    const Rect shown = bandArea(index);
    // Rounded to the nearest, since the height went through world units: 276 rows may come back as
    // 275.9999, which a plain cast would cut to 275.
    const int height = std::max(1, static_cast<int>(std::lround(shown.height() * bakeScale)));
    // Centred on the band and exactly as large as its picture, so the band's world area fills the
    // picture edge to edge.
    const WorldView bakeView{shown.center(), bakeScale, {static_cast<float>(pixelWidth), static_cast<float>(height)}};
    std::vector<Uint32> pixels = paintOffscreen(renderers, bakeView, painter);
    if (pixels.empty()) {
        return nullptr;
    }
    undoPremultipliedAlpha(pixels);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixelWidth, height);
    if (picture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(picture, nullptr, pixels.data(), pixelWidth * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // Smoothing matters where the scale was reduced and the picture is stretched when shown.
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    ++bandBakes;
    return picture;
}

std::vector<Uint32> StaticBackground::paintOffscreen(const std::vector<const Renderer*>& renderers,
                                                     const WorldView& bakeView, RendererPainter& painter) {
    const int width = static_cast<int>(bakeView.pixelSize.x), height = static_cast<int>(bakeView.pixelSize.y);
    SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (canvas == nullptr) {
        return {};
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool read = false;
    {
        const RenderTargetKeeper frame(renderer);
        SDL_SetRenderTarget(renderer, canvas);
        // Cleared to full transparency, so that places no renderer touches let the sky through.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        for (const Renderer* shown : renderers) {
            painter.paint(*shown, bakeView);
        }
        read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    width * static_cast<int>(sizeof(Uint32))) == 0;
    }
    SDL_DestroyTexture(canvas);
    // Width and height are at least 1, so a successful result is never empty and bake can take
    // empty as failure.
    return read ? pixels : std::vector<Uint32>{};
}

void StaticBackground::undoPremultipliedAlpha(std::vector<Uint32>& pixels) {
    for (Uint32& pixel : pixels) {
        const Uint32 alpha = pixel >> 24;
        // Zero alpha would divide by zero, and full alpha leaves the colours as they are.
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        // Adding half the alpha rounds to the nearest: a stored 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
        // neighbouring bits.
        auto channel = [&](int shift) { return std::min<Uint32>(255, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
        pixel = (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
}

int StaticBackground::largestSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return maxSide;
    }
    int side = maxSide;
    for (const int limit : {info.max_texture_width, info.max_texture_height}) {
        // A limit of 0 is passed over, as it would otherwise bring the bake scale down to 0.
        if (limit > 0) {
            side = std::min(side, limit);
        }
    }
    return side;
}
