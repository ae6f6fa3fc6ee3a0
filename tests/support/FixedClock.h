#pragma once

#include "platform/Clock.h"

// A clock that stands still at the time it is given.
class FixedClock : public Clock {
public:
    explicit FixedClock(double seconds) : seconds(seconds) {}
    double secondsSince1970() const override { return seconds; }

private:
    double seconds;
};
