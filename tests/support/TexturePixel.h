#pragma once

#include <SDL.h>

// The pixel at x, y of a streaming ARGB8888 texture of a software renderer, which locks as its
// own pixels; 0 when it cannot be locked.
inline Uint32 texturePixel(SDL_Texture* texture, int x, int y) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return 0;
    }
    const Uint32 pixel = static_cast<const Uint32*>(pixels)[y * (pitch / 4) + x];
    SDL_UnlockTexture(texture);
    return pixel;
}
