/*
 * Gives direct access to the pixels a software renderer draws into, and writes pictures there
 * within the renderer's viewport and clip. The two makers only note where the frame is; each
 * request for a target looks at the renderer's state afresh and either refuses or returns a
 * snapshot of it. A target therefore does not follow later changes of viewport, clip or window
 * size, and should be used at once. Its writes cut the area first, then hand the rows to
 * PixelBlend.
 */
#include "platform/render/FramePixels.h"

#include "platform/render/PixelBlend.h"

#include <SDL.h>

#include <algorithm>

FramePixels FramePixels::ofSurface(SDL_Surface* frame) {
    FramePixels made;
    made.surface = frame;
    return made;
}

FramePixels FramePixels::ofWindow(SDL_Window* window) {
    FramePixels made;
    made.window = window;
    return made;
}

std::optional<FramePixels::Target> FramePixels::writable(SDL_Renderer* renderer) const {
    if ((surface == nullptr && window == nullptr) || SDL_GetRenderTarget(renderer) != nullptr) {
        return std::nullopt;
    }
    if (window != nullptr && (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) {
        return std::nullopt;
    }
    float scaleX = 0.0f, scaleY = 0.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    // Target offsets are counted in frame pixels, so under a scale they would land in the wrong
    // place.
    if (scaleX != 1.0f || scaleY != 1.0f) {
        return std::nullopt;
    }
    // Fetched on each request, because SDL's window surface becomes invalid when the window is
    // resized.
    SDL_Surface* frame = surface != nullptr ? surface : SDL_GetWindowSurface(window);
    int width = 0, height = 0;
    if (frame == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width != frame->w ||
        height != frame->h) {
        return std::nullopt;
    }
    // The flush stands last in this test, so it runs only once the frame is otherwise fit. Drawing
    // still queued would otherwise come out on top of pixels written directly.
    const Uint32 format = frame->format->format;
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(frame) ||
        SDL_RenderFlush(renderer) != 0) {
        return std::nullopt;
    }
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect open{viewport.x, viewport.y, viewport.w, viewport.h};
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        // The clip is relative to the viewport: a viewport at x 100 with a clip at x 20, 50 wide,
        // leaves frame columns 120 to 170.
        const SDL_Rect inFrame{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
        if (SDL_IntersectRect(&open, &inFrame, &open) == SDL_FALSE) {
            // Nothing is open, yet a target is still returned: its writes do nothing, and the
            // caller need not try the renderer.
            open = {};
        }
    }
    Target target;
    target.pixels = static_cast<std::uint32_t*>(frame->pixels);
    target.stride = frame->pitch / 4;
    target.keptBits = format == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
    target.originX = viewport.x;
    target.originY = viewport.y;
    // A viewport may reach past the frame, and these bounds are all that keeps writes inside its
    // memory.
    target.clipLeft = std::max(open.x, 0);
    target.clipTop = std::max(open.y, 0);
    target.clipRight = std::min(open.x + open.w, frame->w);
    target.clipBottom = std::min(open.y + open.h, frame->h);
    target.format = format;
    return target;
}

PixelArea FramePixels::Target::clipped(int x, int y, int width, int height) const {
    // Given that viewport and clip, an area at x 10, 100 wide, spans 110 to 210 in the frame and
    // is cut to 120..170.
    const int left = std::max(originX + x, clipLeft);
    const int top = std::max(originY + y, clipTop);
    const int right = std::min(originX + x + width, clipRight);
    const int bottom = std::min(originY + y + height, clipBottom);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

namespace {

// Calls write(source, target, area) with the part of the area the clip leaves, where it leaves any.
template <typename Write>
void writeClipped(const FramePixels::Target& frame, const std::uint32_t* from, int stride, int x, int y, int width,
                  int height, Write write) {
    const PixelArea open = frame.clipped(x, y, width, height);
    if (open.width > 0) {
        // The source moves on by what was cut at the left and top: in that example 120 - 100 - 10
        // skips ten pixels of each row.
        const std::uint32_t* source =
            from + static_cast<std::ptrdiff_t>(open.y - frame.originY - y) * stride + (open.x - frame.originX - x);
        write(source, frame.at(open.x, open.y), open);
    }
}

} // namespace

void FramePixels::Target::blend(const std::uint32_t* from, int stride, int x, int y, int width, int height) const {
    writeClipped(*this, from, stride, x, y, width, height,
                 [&](const std::uint32_t* source, std::uint32_t* to, const PixelArea& open) {
                     // Two strides are at work: the plain one is the picture's, the member is the
                     // frame's.
                     PixelBlend::blend(source, stride, to, this->stride, open.width, open.height);
                 });
}

void FramePixels::Target::copy(const std::uint32_t* from, int stride, int x, int y, int width, int height,
                               std::uint32_t kept) const {
    writeClipped(*this, from, stride, x, y, width, height,
                 [&](const std::uint32_t* source, std::uint32_t* to, const PixelArea& open) {
                     PixelBlend::copy(source, stride, to, this->stride, open.width, open.height, kept);
                 });
}
