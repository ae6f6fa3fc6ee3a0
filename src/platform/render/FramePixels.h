#pragma once

#include "platform/render/RowCover.h"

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
        // The frame's pixel format (SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888).
        std::uint32_t format = 0;

        // The part the clip leaves of the width x height area whose corner is x, y past the
        // viewport's, in the frame's pixels; no area when it leaves none.
        PixelArea clipped(int x, int y, int width, int height) const;
        std::uint32_t* at(int x, int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride + x; }
        // Writes the width x height ARGB8888 pixels at from (stride pixels from one row to the
        // next) with their corner x, y past the viewport's, cut to the clip: blended over the
        // frame's (PixelBlend::blend), or copied keeping the kept bits of each.
        void blend(const std::uint32_t* from, int stride, int x, int y, int width, int height) const;
        void copy(const std::uint32_t* from, int stride, int x, int y, int width, int height,
                  std::uint32_t kept) const;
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
