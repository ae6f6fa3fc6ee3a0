#pragma once

#include "platform/Scheduler.h"

#include <cstdint>
#include <vector>

// Delayed calls kept in game time; the owner advances the time and due calls run in order.
class DelayedCallQueue : public Scheduler {
public:
    void callAfter(double seconds, std::function<void()> call) override;
    // Moves game time on by seconds and runs every call that has come due, earliest first.
    void advance(double seconds);
    std::size_t pending() const { return calls.size(); }
    double now() const override { return time; }

private:
    struct DelayedCall {
        double due;
        std::uint64_t order;
        std::function<void()> call;
    };
    std::vector<DelayedCall> calls;
    double time = 0.0;
    std::uint64_t nextOrder = 0;
};
