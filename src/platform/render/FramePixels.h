#pragma once

#include <cstdint>
#include <optional>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

// The pixels of the frame a software renderer draws into (a window's surface or a picture in
// memory), for copies written into them directly instead of through the renderer, which blends
// one pixel at a time.
class FramePixels {
public:
    // Where the renderer may now be drawn past: the frame's pixels, the corner of its viewport and
    // the rectangle its viewport and clip leave, in the frame.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int stride = 0;
        // The bits of a pixel an unblended copy keeps: all but the top byte where it holds no alpha.
        std::uint32_t keptBits = 0;
        int originX = 0;
        int originY = 0;
        int clipLeft = 0;
        int clipTop = 0;
        int clipRight = 0;
        int clipBottom = 0;
    };

    // No frame: every copy goes through the renderer.
    FramePixels() = default;
    // The picture in memory a software renderer draws into.
    static FramePixels ofSurface(SDL_Surface* frame);
    // The surface of the window the software renderer draws into.
    static FramePixels ofWindow(SDL_Window* window);

    // The frame with everything asked of the renderer so far drawn into it, when the renderer now
    // draws into the frame itself at its own scale and the frame holds 32-bit pixels; none when the
    // renderer draws into a picture of its own, is scaled, is hidden or has another frame.
    std::optional<Target> writable(SDL_Renderer* renderer) const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
};
