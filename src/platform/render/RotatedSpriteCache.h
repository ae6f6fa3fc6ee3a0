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

// Turned copies of sprite pictures for renderers that draw in software, where turning a picture
// as it is drawn costs most of a frame: each picture is turned once per step of a full turn (at
// the size it is drawn) and then copied straight. A picture drawn tinted can be copied with its
// tint in it too, since tinting as it is drawn is the software renderer's slowest blend. The
// copies are kept up to a memory budget (the tinted ones up to a budget of their own, so that
// they never crowd out the plain ones); a picture that no longer fits is drawn as before.
class RotatedSpriteCache {
public:
    static constexpr int stepsPerTurn = 64;
    // Pictures drawn larger than this are turned as they are drawn.
    static constexpr int largestSide = 192;
    static constexpr std::size_t budgetBytes = 48u << 20;
    static constexpr std::size_t tintedBudgetBytes = 32u << 20;

    explicit RotatedSpriteCache(SDL_Renderer* renderer);
    RotatedSpriteCache(const RotatedSpriteCache&) = delete;
    RotatedSpriteCache& operator=(const RotatedSpriteCache&) = delete;
    ~RotatedSpriteCache();

    // Whether the renderer draws in software, the only case in which copies are made.
    bool isUsed() const { return used; }

    // A square copy of source, drawn width x height pixels turned clockwise by degrees (and
    // mirrored first when asked) and multiplied by tint, centred in a square of the returned
    // side; null when the picture is not cached (too large, or its budget is spent). The square
    // is copied in its pieces, which leave out what has nothing in it.
    struct Copy {
        SDL_Texture* texture = nullptr;
        int side = 0;
        const CopyPieces* pieces = nullptr;
    };
    Copy copyOf(SDL_Texture* source, int width, int height, float degrees, bool mirrored, CopyTint tint);
    // The same, untinted.
    Copy copyOf(SDL_Texture* source, int width, int height, float degrees, bool mirrored);
    // Whether copyOf would give a copy: one is kept, or none was tried yet and one fits the budget.
    bool serves(SDL_Texture* source, int width, int height, float degrees, bool mirrored, CopyTint tint) const;
    // The step of a full turn a picture turned clockwise by degrees is copied at.
    static int stepOf(float degrees);
    // The side of the square a width x height picture is turned in.
    static int sideOf(int width, int height);

    std::size_t bytesInUse() const { return budget.inUse(); }

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, bool, std::uint32_t>;
    CachedCopy make(SDL_Texture* source, int width, int height, int side, int step, bool mirrored, CopyTint tint);
    bool cachable(int width, int height) const;

    SDL_Renderer* renderer;
    bool used = false;
    std::map<Key, CachedCopy> copies;
    CopyBudget budget{budgetBytes, tintedBudgetBytes};
};
