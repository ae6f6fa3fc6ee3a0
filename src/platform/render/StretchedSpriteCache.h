#pragma once

#include "platform/render/CachedCopy.h"
#include "platform/render/CopyBudget.h"
#include "platform/render/CopyPieces.h"
#include "platform/render/CopyTint.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

// Sprite pictures stretched once to the whole pixels they are drawn at, for renderers that draw
// in software: there a picture drawn at another size than its own is stretched smoothly into a
// picture of its own at every draw, before it is blended. A copy made once is then copied pixel
// for pixel, in its pieces. A picture drawn tinted can be copied with its tint in it too, since
// tinting as it is drawn is the software renderer's slowest blend. The copies are kept up to a
// memory budget (the tinted ones up to a budget of their own); a picture that no longer fits is
// drawn as before.
class StretchedSpriteCache {
public:
    // Pictures drawn larger than this on a side are stretched as they are drawn.
    static constexpr int largestSide = 2048;
    static constexpr std::size_t budgetBytes = 48u << 20;
    static constexpr std::size_t tintedBudgetBytes = 16u << 20;

    explicit StretchedSpriteCache(SDL_Renderer* renderer);
    StretchedSpriteCache(const StretchedSpriteCache&) = delete;
    StretchedSpriteCache& operator=(const StretchedSpriteCache&) = delete;
    ~StretchedSpriteCache();

    // source stretched to width x height pixels as the renderer stretches it, multiplied by tint,
    // with the same blending, and the pieces it is copied in; no texture when it is not cached
    // (drawn untinted at its own size, too large, or the budget is spent).
    struct Copy {
        SDL_Texture* texture = nullptr;
        const CopyPieces* pieces = nullptr;
    };
    Copy copyOf(SDL_Texture* source, int width, int height, CopyTint tint = {});
    // Whether copyOf would give a copy: one is kept, or none was tried yet and one fits the budget.
    bool serves(SDL_Texture* source, int width, int height, CopyTint tint = {}) const;

    std::size_t bytesInUse() const { return budget.inUse(); }

private:
    using Key = std::tuple<SDL_Texture*, int, int, std::uint32_t>;
    CachedCopy make(SDL_Texture* source, int width, int height, CopyTint tint);
    // Whether a copy of source at that size can be cached at all.
    bool cachable(SDL_Texture* source, int width, int height, CopyTint tint) const;

    SDL_Renderer* renderer;
    bool used = false;
    std::map<Key, CachedCopy> copies;
    CopyBudget budget{budgetBytes, tintedBudgetBytes};
};
