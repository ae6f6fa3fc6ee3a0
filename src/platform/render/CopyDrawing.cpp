/*
 * Sets a renderer up for drawing a source picture into a copy texture, for as long as the object
 * lives. The constructor saves the draw colour and the source's modulation and blending before
 * changing them, and the destructor puts them back, so the source must outlive the object.
 */
#include "platform/render/CopyDrawing.h"

CopyDrawing::CopyDrawing(SDL_Renderer* renderer, SDL_Texture* copy, SDL_Texture* source, Uint8 r, Uint8 g, Uint8 b)
    : renderer(renderer), source(source), frame(renderer) {
    SDL_GetRenderDrawColor(renderer, &drawColour[0], &drawColour[1], &drawColour[2], &drawColour[3]);
    SDL_GetTextureColorMod(source, &sourceColour[0], &sourceColour[1], &sourceColour[2]);
    SDL_GetTextureAlphaMod(source, &sourceColour[3]);
    SDL_GetTextureBlendMode(source, &sourceBlend);

    SDL_SetRenderTarget(renderer, copy);
    // Clears to fully transparent, so that parts the picture does not cover stay empty.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, 255);
    // The copy takes the picture's pixels as they are, so that it blends as the picture would.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
}

CopyDrawing::~CopyDrawing() {
    SDL_SetRenderDrawColor(renderer, drawColour[0], drawColour[1], drawColour[2], drawColour[3]);
    SDL_SetTextureColorMod(source, sourceColour[0], sourceColour[1], sourceColour[2]);
    SDL_SetTextureAlphaMod(source, sourceColour[3]);
    SDL_SetTextureBlendMode(source, sourceBlend);
}
