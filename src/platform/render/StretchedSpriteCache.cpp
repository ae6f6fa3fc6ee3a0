/*
 * Keeps copies of textures already stretched and tinted, so that repeated draws at one size need
 * no new stretch. copyOf looks a copy up by source, size and tint, and makes a missing one if the
 * budget allows; serves answers beforehand whether it would try, without making anything. The
 * cache owns the textures it hands out.
 */
#include "platform/render/StretchedSpriteCache.h"

#include "platform/render/CopyDrawing.h"

#include <SDL.h>

StretchedSpriteCache::StretchedSpriteCache(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    // Only for the software renderer, and only if it can draw into textures, which make relies on.
    used = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

StretchedSpriteCache::~StretchedSpriteCache() {
    for (auto& [key, copy] : copies) {
        if (copy.texture != nullptr) {
            SDL_DestroyTexture(copy.texture);
        }
    }
}

StretchedSpriteCache::Copy StretchedSpriteCache::copyOf(SDL_Texture* source, int width, int height, CopyTint tint) {
    if (!cachable(source, width, height, tint)) {
        return {};
    }
    const Key key{source, width, height, tint.packed()};
    if (const auto found = copies.find(key); found != copies.end()) {
        return {found->second.texture, &found->second.pieces};
    }
    if (!budget.fits(CopyBudget::bytesOf(width, height), tint)) {
        return {};
    }
    // A failed copy is stored too, with a null texture, so it is neither tried again nor charged
    // to the budget.
    const CachedCopy& made = copies.emplace(key, make(source, width, height, tint)).first->second;
    if (made.texture == nullptr) {
        return {};
    }
    budget.spend(CopyBudget::bytesOf(width, height), tint);
    return {made.texture, &made.pieces};
}

bool StretchedSpriteCache::serves(SDL_Texture* source, int width, int height, CopyTint tint) const {
    if (!cachable(source, width, height, tint)) {
        return false;
    }
    const auto found = copies.find(Key{source, width, height, tint.packed()});
    // A stored copy counts whatever the budget says, as in copyOf.
    return found != copies.end() ? found->second.texture != nullptr
                                 : budget.fits(CopyBudget::bytesOf(width, height), tint);
}

bool StretchedSpriteCache::cachable(SDL_Texture* source, int width, int height, CopyTint tint) const {
    if (!used || width <= 0 || height <= 0 || width > largestSide || height > largestSide) {
        return false;
    }
    int ownWidth = 0, ownHeight = 0;
    // An untinted copy at the source's own size would gain nothing: 64 x 64 shown at 64 x 64 in
    // white is refused, but with a tint it is accepted.
    return SDL_QueryTexture(source, nullptr, nullptr, &ownWidth, &ownHeight) == 0 &&
           !(ownWidth == width && ownHeight == height && tint.isWhite());
}

CachedCopy StretchedSpriteCache::make(SDL_Texture* source, int width, int height, CopyTint tint) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return {};
    }
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(source, &blend);
    // The copy takes over the source's blend and scale modes, so drawing it behaves as drawing the
    // source would.
    SDL_SetTextureBlendMode(copy, blend);
    SDL_ScaleMode scale;
    SDL_GetTextureScaleMode(source, &scale);
    SDL_SetTextureScaleMode(copy, scale);
    {
        const CopyDrawing drawing(renderer, copy, source, tint.r, tint.g, tint.b);
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(renderer, source, nullptr, &whole);
    }
    return CachedCopy::of(renderer, copy, width, height);
}
