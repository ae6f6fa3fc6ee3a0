/*
 * Turns a sprite's file into a texture on the first request and answers later ones from a map
 * keyed by renderer and file. A miss goes through load, which decodes the file into a surface,
 * uploads it and frees the surface on return. Failures are stored as null entries, so a bad file
 * is not read again for that renderer until release drops the entry. The cache owns the textures
 * it hands out.
 */
#include "platform/render/TextureCache.h"

#include "platform/Log.h"
#include "platform/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isSvg(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

// The SVG drawn at the sprite's size, keeping its shape when a side must shrink to the cap.
SurfacePtr rasteriseSvg(const Sprite& sprite) {
    SDL_RWops* source = SDL_RWFromFile(sprite.file.string().c_str(), "rb");
    if (source == nullptr) {
        return nullptr;
    }
    // Counting 1 among the sides keeps the division below from dividing by zero for a sprite
    // without a size.
    const int longest = std::max({sprite.width, sprite.height, 1});
    // Both sides take the same factor, never above 1: 4096 x 1024 gives 0.5 and so 2048 x 512,
    // while 300 x 200 stays as it is.
    const float shrink = std::min(1.0f, static_cast<float>(TextureCache::maxRasterSide) / longest);
    const int width = std::max(1, static_cast<int>(sprite.width * shrink));
    const int height = std::max(1, static_cast<int>(sprite.height * shrink));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
    // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(source);
    return surface;
}

SurfacePtr loadSurface(const Sprite& sprite) {
    if (isSvg(sprite.file)) {
        return rasteriseSvg(sprite);
    }
    return SurfacePtr(IMG_Load(sprite.file.string().c_str()));
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, texture] : textures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* TextureCache::texture(SDL_Renderer* renderer, const Sprite& sprite) {
    if (sprite.file.empty()) {
        return nullptr;
    }
    // The key holds no size, so an SVG keeps the raster size of the sprite that first asked for
    // it.
    Key key{renderer, sprite.file};
    auto found = textures.find(key);
    if (found != textures.end()) {
        return found->second;
    }
    SDL_Texture* made = load(renderer, sprite);
    textures.emplace(std::move(key), made);
    return made;
}

SDL_Texture* TextureCache::load(SDL_Renderer* renderer, const Sprite& sprite) {
    const SurfacePtr surface = loadSurface(sprite);
    SDL_Texture* made = surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr;
    if (made == nullptr) {
        // The set outlives release, so a file that fails again, or for another renderer, is not
        // logged twice.
        if (reportedFailures.insert(sprite.file).second) {
            Log::write("Render: cannot load the image " + sprite.file.string() + " (" + SDL_GetError() + ")");
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

void TextureCache::release(SDL_Renderer* renderer) {
    for (auto entry = textures.begin(); entry != textures.end();) {
        if (entry->first.first == renderer) {
            if (entry->second != nullptr) {
                SDL_DestroyTexture(entry->second);
            }
            // erase returns the next entry; stepping the erased iterator would be invalid.
            entry = textures.erase(entry);
        } else {
            ++entry;
        }
    }
}
