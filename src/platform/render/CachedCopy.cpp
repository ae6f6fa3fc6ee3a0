/*
 * Swaps a freshly drawn target texture for a streaming one with the same pixels, and works out the
 * pieces to copy it in. The pixels are read back once and serve both purposes. When a stage fails,
 * the drawn texture is kept, so a caller that passed a texture always gets one back.
 */
#include "platform/render/CachedCopy.h"

#include "platform/render/RenderTargetKeeper.h"

#include <SDL.h>

#include <vector>

namespace {

// The texture's pixels as ARGB8888, none when they cannot be read.
std::vector<std::uint32_t> readBack(SDL_Renderer* renderer, SDL_Texture* drawn, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const RenderTargetKeeper frame(renderer);
    const SDL_Rect area{0, 0, width, height};
    // Four bytes a pixel make the row pitch: 40 bytes for a width of 10. An empty result is how
    // failure is reported.
    if (SDL_SetRenderTarget(renderer, drawn) != 0 ||
        SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        pixels.clear();
    }
    return pixels;
}

// A streaming texture holding the pixels, blending and scaling as drawn does; none when it cannot be made.
SDL_Texture* streamed(SDL_Renderer* renderer, SDL_Texture* drawn, const std::vector<std::uint32_t>& pixels, int width,
                      int height) {
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (made == nullptr) {
        return nullptr;
    }
    // These values stand if the queries below fail.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureBlendMode(drawn, &blend);
    SDL_GetTextureScaleMode(drawn, &scale);
    if (SDL_UpdateTexture(made, nullptr, pixels.data(), width * 4) != 0 || SDL_SetTextureBlendMode(made, blend) != 0 ||
        SDL_SetTextureScaleMode(made, scale) != 0) {
        // A half-prepared texture is destroyed here, so the caller has nothing to free on failure.
        SDL_DestroyTexture(made);
        return nullptr;
    }
    return made;
}

} // namespace

CachedCopy CachedCopy::of(SDL_Renderer* renderer, SDL_Texture* drawn, int width, int height) {
    if (drawn == nullptr) {
        return {};
    }
    const std::vector<std::uint32_t> pixels = readBack(renderer, drawn, width, height);
    if (pixels.empty()) {
        return {drawn, CopyPieces()};
    }
    CopyPieces pieces = CopyPieces::of(pixels.data(), width, height, width * 4);
    SDL_Texture* made = streamed(renderer, drawn, pixels, width, height);
    if (made == nullptr) {
        // The pieces came from the pixels in memory, so they hold for the drawn texture too.
        return {drawn, std::move(pieces)};
    }
    // Destroyed only once its replacement is ready; from here on the caller must use the returned
    // texture alone.
    SDL_DestroyTexture(drawn);
    return {made, std::move(pieces)};
}
