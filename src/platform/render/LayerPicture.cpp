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

bool isBlank(std::vector<std::uint32_t>::const_iterator row, int width) {
    return std::all_of(row, row + width, [](std::uint32_t pixel) { return pixel == 0; });
}

} // namespace

std::vector<LayerPicture::Rows> LayerPicture::coveredRows() const {
    std::vector<Rows> bands;
    for (int row = 0; row < height; ++row) {
        if (isBlank(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width)) {
            continue;
        }
        if (!bands.empty() && bands.back().first + bands.back().count == row) {
            ++bands.back().count;
        } else {
            bands.push_back({row, 1});
        }
    }
    return bands;
}

LayerPicture::~LayerPicture() {
    releaseTextures();
}

void LayerPicture::show(ScreenLayer& layer, RenderContext& context, std::optional<std::uint64_t> known) {
    if (drawsDirectly) {
        layer.draw(context);
        return;
    }
    const std::uint64_t fingerprint = known ? *known : fingerprintOf(layer, context);
    if (!fits(context) || drawn != fingerprint) {
        if (!redraw(layer, context)) {
            Log::write(std::string("Window: the screens are drawn directly, every frame (") + SDL_GetError() +
                       ")");
            drawsDirectly = true;
            releaseTextures();
            layer.draw(context);
            return;
        }
        drawn = fingerprint;
    }
    for (const Rows& rows : covered) {
        const SDL_Rect band{0, rows.first, width, rows.count};
        SDL_RenderCopy(context.renderer, picture, &band, &band);
    }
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
    covered = coveredRows();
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
        covered = {{0, height}};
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
