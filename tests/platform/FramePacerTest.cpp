/*
 * Checks that the pacer holds a frame back until the wanted rate allows it and returns the real
 * seconds since the frame before. A hand-driven clock stands in for the system clock: the test
 * moves it by the work done and the pacer moves it by sleeping, so no real time passes.
 */
#include "platform/loop/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

// Time that moves only when the test works or the pacer sleeps; a sleep ends late by lateness.
class ManualPacingClock : public PacingClock {
public:
    explicit ManualPacingClock(std::chrono::nanoseconds lateness = 0ns) : lateness(lateness) {}

    TimePoint now() const override { return time; }
    void sleepUntil(TimePoint until) override {
        // A moment already past returns at once and adds no lateness.
        if (until > time) {
            time = until + lateness;
        }
    }
    void work(std::chrono::duration<double> seconds) {
        time += std::chrono::duration_cast<std::chrono::nanoseconds>(seconds);
    }

private:
    std::chrono::nanoseconds lateness;
    TimePoint time{1h};
};

TEST(FramePacer, WaitsOutTheRestOfEachFrameAndMeasuresTheRealTimeBetweenFrames) {
    constexpr double frame = 1.0 / 60.0;
    struct Case {
        const char* what;
        double framesPerSecond;
        std::chrono::nanoseconds lateness;
        // The work done before each call and the seconds the call gives.
        std::vector<double> work;
        // The first entry is 0 because the first call has no earlier frame to measure from.
        std::vector<double> measured;
    };
    // In the late case 5 ms of work is followed by a sleep to 16.7 ms that ends at 18.7 ms. The
    // next frame is counted from that wake-up, so it measures 18.7 ms too, instead of being cut
    // short to catch up.
    const Case cases[] = {
        {"short frames last a frame", 60.0, 0ns, {0.0, 0.005, 0.010}, {0.0, frame, frame}},
        {"a frame longer than the rate is not held", 60.0, 0ns, {0.0, 0.030, 0.005}, {0.0, 0.030, frame}},
        {"without a rate nothing waits", 0.0, 0ns, {0.0, 0.004, 0.020}, {0.0, 0.004, 0.020}},
        {"a late wake-up is measured and the next frame counts from it", 60.0, 2ms, {0.0, 0.005, 0.005},
         {0.0, frame + 0.002, frame + 0.002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualPacingClock clock(c.lateness);
        FramePacer pacer(clock);
        for (std::size_t i = 0; i < c.work.size(); ++i) {
            clock.work(std::chrono::duration<double>(c.work[i]));
            EXPECT_NEAR(pacer.waitForNextFrame(c.framesPerSecond), c.measured[i], 1e-6) << "call " << i;
        }
    }
}

} // namespace
