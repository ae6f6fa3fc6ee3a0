/*
 * Renders each pair of text and pixel size once, owns the surfaces, and drops those that a whole
 * frame went without.
 */
#include "platform/ui/TextSurfaceCache.h"

#include "platform/ui/FontLibrary.h"

#include <SDL.h>

TextSurfaceCache::~TextSurfaceCache() {
    for (auto& entry : entries) {
        SDL_FreeSurface(entry.second.surface);
    }
}

SDL_Surface* TextSurfaceCache::surface(const std::string& text, int pixelSize) {
    auto key = std::make_pair(text, pixelSize);
    auto known = entries.find(key);
    if (known == entries.end()) {
        // A null surface is stored too, so such text is not rendered again each frame;
        // SDL_FreeSurface accepts null.
        known = entries.emplace(std::move(key), Entry{fonts.render(text, pixelSize), true}).first;
    }
    known->second.used = true;
    return known->second.surface;
}

void TextSurfaceCache::endFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.used) {
            SDL_FreeSurface(it->second.surface);
            it = entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}
