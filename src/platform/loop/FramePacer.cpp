#include "platform/loop/FramePacer.h"

#include <thread>

double FramePacer::waitForNextFrame(double framesPerSecond) {
    const Clock::time_point now = Clock::now();
    if (!started) {
        started = true;
        previous = now;
        return 0.0;
    }
    if (framesPerSecond > 0.0) {
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        std::this_thread::sleep_until(previous + frame);
    }
    const Clock::time_point end = Clock::now();
    const double elapsed = std::chrono::duration<double>(end - previous).count();
    previous = end;
    return elapsed;
}
