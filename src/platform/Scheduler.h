#pragma once

#include <functional>

// Runs a call once after a delay in game seconds, on the main thread between frames.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void callAfter(double seconds, std::function<void()> call) = 0;
    // The scheduler's game time in seconds.
    virtual double now() const = 0;
};
