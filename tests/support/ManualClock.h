#pragma once

#include "platform/Clock.h"

// A clock the test sets by hand.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start) : now(start) {}
    double secondsSince1970() const override { return now; }
    void set(double seconds) { now = seconds; }
    void advance(double seconds) { now += seconds; }

private:
    double now;
};
