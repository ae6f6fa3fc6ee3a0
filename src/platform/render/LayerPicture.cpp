#include "platform/render/LayerPicture.h"

#include "platform/Log.h"
#include "platform/render/FrameFingerprint.h"
#include "platform/render/RenderContext.h"
#include "platform/render/ScreenLayer.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Blending over the world colours already multiplied by their coverage.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Drawn with alpha blending over transparent black, a texture's colours come out multiplied by
// their coverage; divided by it again they blend over the world as the drawings themselves do.
void unpremultiply(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            continue;
        }
        if (alpha == 0) {
            pixel = 0;
            continue;
        }
        const auto straight = [&](int shift) {
            const std::uint32_t value = (pixel >> shift & 0xffu) * 255u + alpha / 2u;
            return std::min<std::uint32_t>(value / alpha, 255u) << shift;
        };
        pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
    }
}

enum class Coverage { Blank, Partial, Opaque };

// Whether the row is blank, opaque from side to side, or neither.
Coverage coverageOf(std::vector<std::uint32_t>::const_iterator row, int width) {
    bool blank = true;
    bool opaque = true;
    for (auto pixel = row; pixel != row + width; ++pixel) {
        blank = blank && *pixel == 0;
        opaque = opaque && (*pixel >> 24) == 255;
    }
    return blank ? Coverage::Blank : opaque ? Coverage::Opaque : Coverage::Partial;
}

// The longest run of opaque pixels in the row.
RowCover opaqueRun(std::vector<std::uint32_t>::const_iterator row, int width) {
    RowCover longest;
    int start = -1;
    for (int x = 0; x <= width; ++x) {
        const bool opaque = x < width && (row[x] >> 24) == 255;
        if (opaque && start < 0) {
            start = x;
        } else if (!opaque && start >= 0) {
            if (x - start > longest.width()) {
                longest = {start, x};
            }
            start = -1;
        }
    }
    return longest;
}

} // namespace

std::vector<LayerPicture::Band> LayerPicture::coveredBands() const {
    std::vector<Band> bands;
    for (int row = 0; row < height; ++row) {
        const Coverage coverage = coverageOf(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width);
        if (coverage == Coverage::Blank) {
            continue;
        }
        const bool opaqueRow = coverage == Coverage::Opaque;
        if (!bands.empty() && bands.back().rows.first + bands.back().rows.count == row &&
            bands.back().opaque == opaqueRow) {
            ++bands.back().rows.count;
        } else {
            bands.push_back({{row, 1}, opaqueRow});
        }
    }
    return bands;
}

LayerPicture::~LayerPicture() {
    releaseTextures();
}

void LayerPicture::update(ScreenLayer& layer, RenderContext& context, std::optional<std::uint64_t> known) {
    if (drawsDirectly) {
        return;
    }
    const std::uint64_t fingerprint = known ? *known : fingerprintOf(layer, context);
    if (fits(context) && drawn == fingerprint) {
        return;
    }
    if (!redraw(layer, context)) {
        Log::write(std::string("Window: the screens are drawn directly, every frame (") + SDL_GetError() + ")");
        drawsDirectly = true;
        releaseTextures();
        return;
    }
    drawn = fingerprint;
}

void LayerPicture::show(ScreenLayer& layer, RenderContext& context) {
    if (drawsDirectly || !fits(context)) {
        layer.draw(context);
        return;
    }
    // Opaque rows replace what lies under them: copied as they are, without blending.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture, &blend);
    for (const Band& band : covered) {
        const SDL_Rect rows{0, band.rows.first, width, band.rows.count};
        SDL_SetTextureBlendMode(picture, band.opaque ? SDL_BLENDMODE_NONE : blend);
        SDL_RenderCopy(context.renderer, picture, &rows, &rows);
    }
    SDL_SetTextureBlendMode(picture, blend);
}

std::uint64_t LayerPicture::fingerprintOf(ScreenLayer& layer, RenderContext& context) const {
    FrameFingerprint fingerprint;
    RenderContext probe{context.renderer, context.textures, context.pixelWidth, context.pixelHeight,
                        &fingerprint};
    layer.draw(probe);
    return fingerprint.value();
}

bool LayerPicture::fits(const RenderContext& context) const {
    return picture != nullptr && renderer == context.renderer && width == context.pixelWidth &&
           height == context.pixelHeight;
}

bool LayerPicture::redraw(ScreenLayer& layer, RenderContext& context) {
    if (!fits(context) && !makeTextures(context)) {
        return false;
    }
    if (!drawIntoTarget(layer, context, picture == target ? nullptr : pixels.data())) {
        return false;
    }
    if (picture == target) {
        return true;
    }
    unpremultiply(pixels);
    covered = coveredBands();
    opaque.clear();
    for (int row = 0; row < height; ++row) {
        opaque.push_back(opaqueRun(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width));
    }
    return SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4) == 0;
}

bool LayerPicture::makeTextures(const RenderContext& context) {
    releaseTextures();
    drawn.reset();
    renderer = context.renderer;
    width = context.pixelWidth;
    height = context.pixelHeight;
    target = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        return false;
    }
    if (SDL_SetTextureBlendMode(target, premultipliedOver()) == 0) {
        picture = target;
        covered = {{{0, height}, false}};
        opaque.clear();
        return true;
    }
    // The renderer blends only straight colours (the software one): the picture is made from
    // what the target holds, read back.
    picture = SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (picture == nullptr || SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND) != 0) {
        return false;
    }
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    return true;
}

bool LayerPicture::drawIntoTarget(ScreenLayer& layer, RenderContext& context, std::uint32_t* readInto) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    layer.draw(context);
    const bool read =
        readInto == nullptr || SDL_RenderReadPixels(renderer, nullptr, pixelFormat, readInto, width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    return read;
}

void LayerPicture::releaseTextures() {
    if (target != nullptr) {
        SDL_DestroyTexture(target);
    }
    if (picture != nullptr && picture != target) {
        SDL_DestroyTexture(picture);
    }
    target = nullptr;
    picture = nullptr;
}
