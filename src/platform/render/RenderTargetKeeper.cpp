/*
 * Saves the renderer's target, viewport and clip on construction and puts them back on
 * destruction.
 */
#include "platform/render/RenderTargetKeeper.h"

RenderTargetKeeper::RenderTargetKeeper(SDL_Renderer* renderer)
    : renderer(renderer), target(SDL_GetRenderTarget(renderer)),
      clipped(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetClipRect(renderer, &clip);
}

RenderTargetKeeper::~RenderTargetKeeper() {
    // The target goes first, since the viewport and clip set afterwards apply to the current
    // target.
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}
