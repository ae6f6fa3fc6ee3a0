#pragma once

#include "platform/render/PixelRows.h"

#include <cstdint>
#include <optional>
#include <vector>

class Renderer;

// The rows of a frame that can differ from the last frame drawn, for a frame that keeps its
// pixels from one draw to the next (the software renderer's window), so that only those rows
// are drawn again. A frame is told by its whole digest (camera, sky, size, the backdrop, the
// screens drawn directly) and the renderers it draws, each with a digest and the rows it can
// reach: the rows of a renderer that came, went or changed are damaged where it was and where it
// is, and so are the rows the kept pictures drew again. A changed whole digest, most rows
// damaged, or a frame every wholeFrameEvery drawn in damaged rows only, draws all.
class FrameDamage {
public:
    // Frames drawn in damaged rows only before one is drawn whole, so that nothing a draw could
    // have missed stays on screen for long.
    static constexpr int wholeFrameEvery = 120;

    struct Drawn {
        const Renderer* renderer = nullptr;
        std::uint64_t digest = 0;
        PixelRows rows;
    };
    struct Frame {
        std::uint64_t whole = 0;
        // Sorted by renderer.
        std::vector<Drawn> drawn;
    };

    // The rows of a frame height rows tall to draw for now, the kept pictures having drawn again
    // in redrawn; none when the whole frame is to be drawn. Rows a few apart are joined.
    std::optional<std::vector<PixelRows>> rowsToDraw(const Frame& now, const std::vector<PixelRows>& redrawn,
                                                     int height) const;
    // Takes now as the frame on screen, drawn whole or in rows.
    void drawn(Frame now, bool whole);
    // The frame on screen is not known: the next is drawn whole.
    void forget() { last.reset(); }

private:
    std::optional<Frame> last;
    int framesSinceWhole = 0;
};
