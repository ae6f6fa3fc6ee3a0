#include "platform/render/RedrawGate.h"

namespace {

// Frames paced at a multiple of the rate come a little early or late; a frame that comes up to
// a quarter of a period early still counts as on time, so a 60 Hz loop draws every second frame
// at 30 frames a second rather than every third.
constexpr double earlyShare = 0.25;

} // namespace

bool RedrawGate::mayDraw(bool visible, double framesPerSecond, double now) {
    if (!visible) {
        pictureLost();
        return false;
    }
    if (framesPerSecond <= 0.0 || !lastDrawn) {
        return true;
    }
    const double period = 1.0 / framesPerSecond;
    return now - *lastDrawn >= period * (1.0 - earlyShare);
}

bool RedrawGate::differs(std::uint64_t fingerprint, double now) {
    if (shown == fingerprint) {
        return false;
    }
    shown = fingerprint;
    lastDrawn = now;
    return true;
}
