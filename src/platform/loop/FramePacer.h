#pragma once

#include <chrono>

// Paces a real-time loop: waits out the rest of each frame at the target rate and measures
// the real time between frames.
class FramePacer {
public:
    // Sleeps until one frame at framesPerSecond has passed since the previous call, then
    // gives the real seconds since that call (0 the first time).
    double waitForNextFrame(double framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous;
    bool started = false;
};
