#pragma once

#include "platform/loop/PacingClock.h"

// The machine's steady clock; sleeping blocks the thread.
class SteadyPacingClock : public PacingClock {
public:
    TimePoint now() const override;
    void sleepUntil(TimePoint until) override;
};
