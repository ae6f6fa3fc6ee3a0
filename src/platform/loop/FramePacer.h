#pragma once

#include "platform/loop/PacingClock.h"

// Paces a real-time loop: waits out the rest of each frame at the target rate and measures
// the real time between frames.
class FramePacer {
public:
    // Paced by clock, which must outlive the pacer.
    explicit FramePacer(PacingClock& clock) : clock(clock) {}

    // Sleeps until one frame at framesPerSecond has passed since the previous call, then
    // gives the real seconds since that call (0 the first time). A rate of 0 or less waits for nothing.
    double waitForNextFrame(double framesPerSecond);

private:
    PacingClock& clock;
    PacingClock::TimePoint previous;
    bool started = false;
};
