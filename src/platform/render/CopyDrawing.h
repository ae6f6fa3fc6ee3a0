#pragma once

#include "platform/render/RenderTargetKeeper.h"

#include <SDL.h>

// Draws a picture into a copy of it and leaves the renderer and the picture as they were: while
// it lives, the renderer draws into the copy (cleared to transparent black) and the picture is
// drawn with its pixels as they are (no blending, no alpha) multiplied by the colour given; at its
// end the frame's target, viewport, clip and draw colour and the picture's modulation and blending come back.
class CopyDrawing {
public:
    CopyDrawing(SDL_Renderer* renderer, SDL_Texture* copy, SDL_Texture* source, Uint8 r = 255, Uint8 g = 255,
                Uint8 b = 255);
    CopyDrawing(const CopyDrawing&) = delete;
    CopyDrawing& operator=(const CopyDrawing&) = delete;
    ~CopyDrawing();

private:
    SDL_Renderer* renderer;
    SDL_Texture* source;
    RenderTargetKeeper frame;
    Uint8 drawColour[4]{};
    Uint8 sourceColour[4]{};
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_NONE;
};
