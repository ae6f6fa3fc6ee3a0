#pragma once

#include "platform/render/DrawingRows.h"
#include "platform/render/FramePixels.h"
#include "platform/render/PixelRows.h"

#include <limits>
#include <vector>

struct SDL_Renderer;
class FrameFingerprint;
class TextureCache;

// What a layer drawn over the world needs: the SDL renderer of the frame, the textures made
// for it, and the size of the frame in pixels. With a fingerprint the frame is only being
// compared with the one shown: a layer draws nothing and adds to the fingerprint every value
// it would draw with (UiPainter does that for what is drawn through it), and with drawings it
// also lists each drawing's rows and digest there. Drawing with only rows, a layer draws only
// what reaches those runs of rows, and cut to them where cutToRows is set (where it is not,
// whatever it draws past them is thrown away: a stretched picture cut to a row comes out a
// little off from one drawn whole in the software renderer); cut to rows, it is cut to the
// columns [firstColumn, endColumn) too. Pictures are copied straight into the frame's pixels where
// frame reaches them.
struct RenderContext {
    SDL_Renderer* renderer;
    TextureCache& textures;
    int pixelWidth;
    int pixelHeight;
    FrameFingerprint* fingerprint = nullptr;
    std::vector<DrawingRows>* drawings = nullptr;
    const std::vector<PixelRows>* onlyRows = nullptr;
    bool cutToRows = true;
    int firstColumn = 0;
    int endColumn = std::numeric_limits<int>::max();
    FramePixels frame{};
};
