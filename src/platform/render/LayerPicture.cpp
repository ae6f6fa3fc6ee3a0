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
std::uint32_t unpremultiplied(std::uint32_t pixel, std::uint32_t alpha) {
    if (alpha == 0) {
        return 0;
    }
    const auto straight = [&](int shift) {
        const std::uint32_t value = (pixel >> shift & 0xffu) * 255u + alpha / 2u;
        return std::min<std::uint32_t>(value / alpha, 255u) << shift;
    };
    return alpha << 24 | straight(16) | straight(8) | straight(0);
}

} // namespace

// One pass over the row: its colours divided by their coverage, whether it is blank, opaque
// from side to side or neither, and its longest run of opaque pixels.
LayerPicture::RowReading LayerPicture::readRow(std::uint32_t* row, int width) {
    RowReading reading;
    bool blank = true;
    int start = -1;
    const auto endRun = [&](int x) {
        if (start >= 0 && x - start > reading.opaque.width()) {
            reading.opaque = {start, x};
        }
        start = -1;
    };
    for (int x = 0; x < width; ++x) {
        const std::uint32_t alpha = row[x] >> 24;
        if (alpha == 255u) {
            start = start < 0 ? x : start;
            blank = false;
            continue;
        }
        endRun(x);
        row[x] = unpremultiplied(row[x], alpha);
        blank = blank && row[x] == 0;
    }
    endRun(width);
    reading.coverage = blank ? Coverage::Blank : reading.opaque.width() == width ? Coverage::Opaque : Coverage::Partial;
    return reading;
}

void LayerPicture::addToBands(int row, Coverage coverage) {
    if (coverage == Coverage::Blank) {
        return;
    }
    const bool opaqueRow = coverage == Coverage::Opaque;
    if (!covered.empty() && covered.back().rows.first + covered.back().rows.count == row &&
        covered.back().opaque == opaqueRow) {
        ++covered.back().rows.count;
    } else {
        covered.push_back({{row, 1}, opaqueRow});
    }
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
    covered.clear();
    opaque.clear();
    for (int row = 0; row < height; ++row) {
        const RowReading reading = readRow(pixels.data() + static_cast<std::ptrdiff_t>(row) * width, width);
        addToBands(row, reading.coverage);
        opaque.push_back(reading.opaque);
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
