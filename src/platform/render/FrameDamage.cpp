#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Rows no more apart than this are drawn as one run.
constexpr int joinedGap = 8;

// The runs cut to a frame height rows tall, those close together joined.
std::vector<PixelRows> joinedWithin(const std::vector<PixelRows>& rows, int height) {
    std::vector<PixelRows> inFrame;
    for (const PixelRows& run : rows) {
        const int first = std::max(run.first, 0), end = std::min(run.end(), height);
        if (end > first) {
            inFrame.push_back({first, end - first});
        }
    }
    return joinedRows(std::move(inFrame), joinedGap);
}

} // namespace

std::optional<std::vector<PixelRows>> FrameDamage::rowsToDraw(const Frame& now, const std::vector<PixelRows>& redrawn,
                                                              int height) const {
    if (!last || last->whole != now.whole || framesSinceWhole + 1 >= wholeFrameEvery) {
        return std::nullopt;
    }
    std::vector<PixelRows> damaged = redrawn;
    const std::less<const Renderer*> before;
    auto was = last->drawn.begin();
    auto is = now.drawn.begin();
    while (was != last->drawn.end() || is != now.drawn.end()) {
        if (is == now.drawn.end() || (was != last->drawn.end() && before(was->renderer, is->renderer))) {
            damaged.push_back((was++)->rows);
        } else if (was == last->drawn.end() || before(is->renderer, was->renderer)) {
            damaged.push_back((is++)->rows);
        } else {
            // The digest tells how it is drawn, and so the rows it reaches too.
            if (was->digest != is->digest) {
                damaged.push_back(was->rows);
                damaged.push_back(is->rows);
            }
            ++was;
            ++is;
        }
    }
    std::vector<PixelRows> runs = joinedWithin(damaged, height);
    int count = 0;
    for (const PixelRows& run : runs) {
        count += run.count;
    }
    // Drawing most of the frame in runs costs more than drawing it whole.
    if (count * 4 > height * 3) {
        return std::nullopt;
    }
    return runs;
}

void FrameDamage::drawn(Frame now, bool whole) {
    last = std::move(now);
    framesSinceWhole = whole ? 0 : framesSinceWhole + 1;
}
