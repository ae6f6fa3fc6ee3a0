/*
 * Redirects world drawing into a smaller texture, then stretches that over the frame. A successful
 * begin saves the frame's target and viewport and switches to the texture; end puts both back and
 * copies with the divisor begin stored, so it belongs only after a begin that returned true. The
 * texture is kept between frames and made again when its size changes.
 */
#include "platform/render/ShrunkWorldPicture.h"

#include <SDL.h>

ShrunkWorldPicture::~ShrunkWorldPicture() {
    if (picture != nullptr) {
        SDL_DestroyTexture(picture);
    }
}

bool ShrunkWorldPicture::begin(int frameWidth, int frameHeight, int by) {
    // Rounded up so that the stretched picture reaches the frame's far edges: 1366 x 768 divided
    // by 4 gives 342 x 192, which stretches to 1368 x 768.
    const int wanted = (frameWidth + by - 1) / by, wantedHeight = (frameHeight + by - 1) / by;
    if (picture == nullptr || wanted != width || wantedHeight != height) {
        if (picture != nullptr) {
            SDL_DestroyTexture(picture);
        }
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted,
                                    wantedHeight);
        if (picture == nullptr) {
            return false;
        }
        // The world is opaque: copied as it is, each pixel repeated, neither blended nor smoothed.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        width = wanted;
        height = wantedHeight;
    }
    divisor = by;
    frameTarget = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    frameViewport = {viewport.x, viewport.y, viewport.w, viewport.h};
    if (SDL_SetRenderTarget(renderer, picture) != 0) {
        SDL_RenderSetViewport(renderer, &viewport);
        return false;
    }
    return true;
}

void ShrunkWorldPicture::end(const std::vector<PixelArea>& frameAreas) {
    SDL_SetRenderTarget(renderer, frameTarget);
    // Set after the target, because switching targets changes the viewport too.
    const SDL_Rect viewport{frameViewport.x, frameViewport.y, frameViewport.width, frameViewport.height};
    SDL_RenderSetViewport(renderer, &viewport);
    // A square may reach a little past its area, into rows the screens cover; what it shows
    // there is the world too.
    for (const PixelArea& area : frameAreas) {
        const PixelArea shrunk = area.dividedOutwards(divisor);
        const SDL_Rect from{shrunk.x, shrunk.y, shrunk.width, shrunk.height};
        // Both rectangles come from the same whole numbers, so each picture pixel lands on an
        // exact square.
        const SDL_Rect to{shrunk.x * divisor, shrunk.y * divisor, shrunk.width * divisor,
                          shrunk.height * divisor};
        SDL_RenderCopy(renderer, picture, &from, &to);
    }
}
