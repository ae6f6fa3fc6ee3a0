#pragma once

#include <map>
#include <string>
#include <utility>

struct SDL_Surface;
class FontLibrary;

// Text drawn once into surfaces, kept while it is drawn from frame to frame. Surfaces
// belong to no renderer, so the cache may outlive any of them.
class TextSurfaceCache {
public:
    explicit TextSurfaceCache(FontLibrary& fonts) : fonts(fonts) {}
    TextSurfaceCache(const TextSurfaceCache&) = delete;
    TextSurfaceCache& operator=(const TextSurfaceCache&) = delete;
    ~TextSurfaceCache();

    // The text in white at a pixel size; null for text that draws nothing.
    SDL_Surface* surface(const std::string& text, int pixelSize);
    // Frees what was not asked for since the previous call.
    void endFrame();

private:
    struct Entry {
        SDL_Surface* surface;
        bool used;
    };
    FontLibrary& fonts;
    std::map<std::pair<std::string, int>, Entry> entries;
};
