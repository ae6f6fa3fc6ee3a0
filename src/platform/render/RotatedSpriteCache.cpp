/*
 * Draws each sprite picture once, turned and tinted, into a square target texture and hands that
 * texture back on later requests. A request that passes cachable is looked up by source, size,
 * step, mirroring and tint; on a miss the budget is asked, make draws the copy, and the bytes are
 * charged only once the texture exists. serves goes through the same checks without drawing or
 * storing. Entries stay until the destructor frees their textures, so the renderer must outlive
 * the cache.
 */
#include "platform/render/RotatedSpriteCache.h"

#include "platform/render/CopyDrawing.h"

#include <SDL.h>

#include <cmath>

RotatedSpriteCache::RotatedSpriteCache(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    // Both flags are needed, since make draws into a target texture. A failed query leaves used
    // false, and cachable then turns down every request.
    used = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

RotatedSpriteCache::~RotatedSpriteCache() {
    for (auto& [key, copy] : copies) {
        if (copy.texture != nullptr) {
            SDL_DestroyTexture(copy.texture);
        }
    }
}

RotatedSpriteCache::Copy RotatedSpriteCache::copyOf(SDL_Texture* source, int width, int height, float degrees,
                                                    bool mirrored) {
    return copyOf(source, width, height, degrees, mirrored, CopyTint{});
}

RotatedSpriteCache::Copy RotatedSpriteCache::copyOf(SDL_Texture* source, int width, int height, float degrees,
                                                    bool mirrored, CopyTint tint) {
    if (!cachable(width, height)) {
        return {};
    }
    const int step = stepOf(degrees);
    const int side = sideOf(width, height);
    const Key key{source, width, height, step, mirrored, tint.packed()};
    if (const auto found = copies.find(key); found != copies.end()) {
        // The pointer to the pieces stays good while the cache lives: a std::map does not move its
        // entries, and none is erased.
        return {found->second.texture, side, &found->second.pieces};
    }
    if (!budget.fits(CopyBudget::bytesOf(side, side), tint)) {
        return {};
    }
    const CachedCopy& made = copies.emplace(key, make(source, width, height, side, step, mirrored, tint)).first->second;
    // The empty entry stays in copies, so a texture that could not be made is not tried again; it
    // costs no budget.
    if (made.texture == nullptr) {
        return {};
    }
    budget.spend(CopyBudget::bytesOf(side, side), tint);
    return {made.texture, side, &made.pieces};
}

bool RotatedSpriteCache::serves(SDL_Texture* source, int width, int height, float degrees, bool mirrored,
                                CopyTint tint) const {
    if (!cachable(width, height)) {
        return false;
    }
    const auto found = copies.find(Key{source, width, height, stepOf(degrees), mirrored, tint.packed()});
    const int side = sideOf(width, height);
    return found != copies.end() ? found->second.texture != nullptr : budget.fits(CopyBudget::bytesOf(side, side), tint);
}

int RotatedSpriteCache::stepOf(float degrees) {
    const float turns = degrees / 360.0f;
    // Taking off the floor brings negative angles into one turn: -90 gives 0.75 and step 48.
    // Rounding can reach 64, as 359 degrees does, and the remainder makes that step 0.
    return static_cast<int>(std::lround((turns - std::floor(turns)) * stepsPerTurn)) % stepsPerTurn;
}

int RotatedSpriteCache::sideOf(int width, int height) {
    // The diagonal holds the picture at any angle: 30 x 40 needs a side of 50.
    return static_cast<int>(std::ceil(std::hypot(static_cast<float>(width), static_cast<float>(height))));
}

bool RotatedSpriteCache::cachable(int width, int height) const {
    return used && width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

CachedCopy RotatedSpriteCache::make(SDL_Texture* source, int width, int height, int side, int step,
                                                  bool mirrored, CopyTint tint) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
    if (copy == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    {
        const CopyDrawing drawing(renderer, copy, source, tint.r, tint.g, tint.b);
        const SDL_FRect centred{(static_cast<float>(side) - static_cast<float>(width)) / 2.0f,
                                (static_cast<float>(side) - static_cast<float>(height)) / 2.0f,
                                static_cast<float>(width), static_cast<float>(height)};
        // With no centre given SDL turns about the middle of centred, which is also the square's
        // middle, so no corner is cut off. The angle comes from the step, as all angles rounded to
        // it share this copy.
        SDL_RenderCopyExF(renderer, source, nullptr, &centred, step * 360.0 / stepsPerTurn, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    return CachedCopy::of(renderer, copy, side, side);
}
