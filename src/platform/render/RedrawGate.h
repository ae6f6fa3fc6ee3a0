#pragma once

#include <cstdint>
#include <optional>

// Decides which frames a window draws and shows: none while the window cannot be seen, no more
// than a rate allows, and only those whose picture differs from the one on screen. A frame it
// holds back is not lost: the next frame allowed compares with the picture shown, so it draws
// whatever changed in between.
class RedrawGate {
public:
    // Whether a frame may be drawn at `now` (seconds of real time): the window can be seen and
    // at least one frame at framesPerSecond (0 or less: no limit) has passed since the last one
    // drawn. A window that cannot be seen has lost its picture.
    bool mayDraw(bool visible, double framesPerSecond, double now);
    // Whether a frame with this fingerprint differs from the picture shown; when it does, the
    // caller draws it at `now` and it becomes the picture shown.
    bool differs(std::uint64_t fingerprint, double now);
    // The picture on screen is gone or damaged (an expose), so the next frame allowed draws.
    void pictureLost() { shown.reset(); }

private:
    std::optional<std::uint64_t> shown;
    std::optional<double> lastDrawn;
};
