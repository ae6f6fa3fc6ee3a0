/*
 * Turns a frame rate into a sleep and returns the time that really passed.
 */
#include "platform/loop/FramePacer.h"

double FramePacer::waitForNextFrame(double framesPerSecond) {
    const PacingClock::TimePoint now = clock.now();
    if (!started) {
        started = true;
        previous = now;
        return 0.0;
    }
    if (framesPerSecond > 0.0) {
        const auto frame = std::chrono::duration_cast<PacingClock::TimePoint::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
        clock.sleepUntil(previous + frame);
    }
    // Read again because a sleep may overrun: at 50 frames per second, waking after 23 ms returns
    // 0.023, not 0.020.
    const PacingClock::TimePoint end = clock.now();
    const double elapsed = std::chrono::duration<double>(end - previous).count();
    previous = end;
    return elapsed;
}
