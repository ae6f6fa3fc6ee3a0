#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

// Turned copies of sprite pictures for renderers that draw in software, where turning a picture
// as it is drawn costs most of a frame: each picture is turned once per step of a full turn (at
// the size it is drawn) and then copied straight. The copies are kept up to a memory budget;
// a picture that no longer fits is drawn turned as before.
class RotatedSpriteCache {
public:
    static constexpr int stepsPerTurn = 64;
    // Pictures drawn larger than this are turned as they are drawn.
    static constexpr int largestSide = 192;
    static constexpr std::size_t budgetBytes = 48u << 20;

    explicit RotatedSpriteCache(SDL_Renderer* renderer);
    RotatedSpriteCache(const RotatedSpriteCache&) = delete;
    RotatedSpriteCache& operator=(const RotatedSpriteCache&) = delete;
    ~RotatedSpriteCache();

    // Whether the renderer draws in software, the only case in which copies are made.
    bool isUsed() const { return used; }

    // A square copy of source, drawn width x height pixels turned clockwise by degrees (and
    // mirrored first when asked), centred in a square of the returned side; null when the
    // picture is not cached (too large, or the budget is spent).
    struct Copy {
        SDL_Texture* texture = nullptr;
        int side = 0;
    };
    Copy copyOf(SDL_Texture* source, int width, int height, float degrees, bool mirrored);

    std::size_t bytesInUse() const { return bytes; }

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, bool>;
    SDL_Texture* make(SDL_Texture* source, int width, int height, int side, int step, bool mirrored);

    SDL_Renderer* renderer;
    bool used = false;
    std::map<Key, SDL_Texture*> copies;
    std::size_t bytes = 0;
};
