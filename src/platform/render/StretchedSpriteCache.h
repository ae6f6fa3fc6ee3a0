#pragma once

#include <cstddef>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

// Sprite pictures stretched once to the whole pixels they are drawn at, for renderers that draw
// in software: there a picture drawn at another size than its own is stretched smoothly into a
// picture of its own at every draw, before it is blended. A copy made once is then copied pixel
// for pixel. The copies are kept up to a memory budget; a picture that no longer fits is drawn
// as before.
class StretchedSpriteCache {
public:
    // Pictures drawn larger than this on a side are stretched as they are drawn.
    static constexpr int largestSide = 2048;
    static constexpr std::size_t budgetBytes = 48u << 20;

    explicit StretchedSpriteCache(SDL_Renderer* renderer);
    StretchedSpriteCache(const StretchedSpriteCache&) = delete;
    StretchedSpriteCache& operator=(const StretchedSpriteCache&) = delete;
    ~StretchedSpriteCache();

    // source stretched to width x height pixels as the renderer stretches it, with the same
    // blending; null when it is not cached (drawn at its own size, too large, or the budget is
    // spent).
    SDL_Texture* copyOf(SDL_Texture* source, int width, int height);

    std::size_t bytesInUse() const { return bytes; }

private:
    using Key = std::tuple<SDL_Texture*, int, int>;
    SDL_Texture* make(SDL_Texture* source, int width, int height);

    SDL_Renderer* renderer;
    bool used = false;
    std::map<Key, SDL_Texture*> copies;
    std::size_t bytes = 0;
};
