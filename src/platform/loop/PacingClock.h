#pragma once

#include <chrono>

// The monotonic time a real-time loop is paced by.
class PacingClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PacingClock() = default;
    virtual TimePoint now() const = 0;
    // Returns once the time is until or later; at once when it already is.
    virtual void sleepUntil(TimePoint until) = 0;
};
