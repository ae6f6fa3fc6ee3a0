/*
 * Locks the whole texture on construction and unlocks it on destruction; the pixel pointer stays
 * null if any step fails, and the destructor goes by it.
 */
#include "platform/render/TexturePixels.h"

#include <SDL.h>

TexturePixels::TexturePixels(SDL_Texture* texture) : texture(texture) {
    int access = 0;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &pixelFormat, &access, &columns, &rows) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) {
        return;
    }
    first = static_cast<const std::uint32_t*>(locked);
    // SDL gives the pitch in bytes; at four bytes a pixel, 2048 becomes a stride of 512.
    rowPixels = pitch / 4;
}

TexturePixels::~TexturePixels() {
    if (first != nullptr) {
        SDL_UnlockTexture(texture);
    }
}
