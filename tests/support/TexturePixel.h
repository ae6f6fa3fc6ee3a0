#pragma once

#include "platform/render/TexturePixels.h"

#include <SDL.h>

// The pixel at x, y of a streaming ARGB8888 texture of a software renderer, which locks as its
// own pixels; 0 when it cannot be locked.
inline Uint32 texturePixel(SDL_Texture* texture, int x, int y) {
    const TexturePixels pixels(texture);
    return pixels ? pixels.pixels()[y * pixels.stride() + x] : 0u;
}
