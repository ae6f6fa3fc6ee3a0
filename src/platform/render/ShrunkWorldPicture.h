#pragma once

#include "platform/render/RowCover.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

// The world drawn smaller than the frame and stretched up: a picture of the frame's size
// divided by a whole number, which the renderer draws into between begin and end, and which
// end copies onto the frame's open areas, each of its pixels a square of divisor x divisor.
class ShrunkWorldPicture {
public:
    explicit ShrunkWorldPicture(SDL_Renderer* renderer) : renderer(renderer) {}
    ShrunkWorldPicture(const ShrunkWorldPicture&) = delete;
    ShrunkWorldPicture& operator=(const ShrunkWorldPicture&) = delete;
    ~ShrunkWorldPicture();

    // Makes the picture, sized for a frameWidth x frameHeight frame, what the renderer draws
    // into; false, drawing into the frame as before, when the picture cannot be made.
    bool begin(int frameWidth, int frameHeight, int divisor);
    // Gives the frame its target and viewport back and stretches the picture onto its areas.
    void end(const std::vector<PixelArea>& frameAreas);

private:
    SDL_Renderer* renderer;
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    int divisor = 1;
    SDL_Texture* frameTarget = nullptr;
    PixelArea frameViewport;
};
