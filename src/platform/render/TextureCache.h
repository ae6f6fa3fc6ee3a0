#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
struct Sprite;

// The textures made from sprites' files, one per file and SDL renderer. SVG files are
// rasterised at the sprite's own pixel size (at most maxRasterSide on a side). A file that
// cannot be loaded is reported once and then drawn as nothing.
class TextureCache {
public:
    static constexpr int maxRasterSide = 2048;

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The sprite's texture for the renderer, made on first use; null when the sprite has no
    // file or the file cannot be loaded.
    SDL_Texture* texture(SDL_Renderer* renderer, const Sprite& sprite);
    // Destroys the textures made for the renderer; call it before destroying the renderer.
    void release(SDL_Renderer* renderer);

private:
    using Key = std::pair<SDL_Renderer*, std::filesystem::path>;
    SDL_Texture* load(SDL_Renderer* renderer, const Sprite& sprite);

    std::map<Key, SDL_Texture*> textures;
    std::set<std::filesystem::path> reportedFailures;
};
