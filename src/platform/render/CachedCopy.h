#pragma once

#include "platform/render/CopyPieces.h"

struct SDL_Renderer;
struct SDL_Texture;

// A copy of a picture a cache made by drawing it into a texture of its own: the copy as a
// streaming texture, whose pixels the software renderer lets be read for copies written straight
// into the frame, and the pieces it is copied in.
struct CachedCopy {
    SDL_Texture* texture = nullptr;
    CopyPieces pieces;

    // Takes what was drawn into the width x height target texture: its pixels read back into a
    // streaming texture with its blending and scaling, drawn then destroyed; drawn itself, copied
    // whole when it cannot be read, where no streaming texture can be made. Nothing for no texture.
    static CachedCopy of(SDL_Renderer* renderer, SDL_Texture* drawn, int width, int height);
};
