#pragma once

#include "platform/Clock.h"

// The machine's real-time clock.
class SystemClock : public Clock {
public:
    double secondsSince1970() const override;
};
