/*
 * Forwards both clock operations to the standard library's steady clock and thread sleep.
 */
#include "platform/loop/SteadyPacingClock.h"

#include <thread>

PacingClock::TimePoint SteadyPacingClock::now() const { return std::chrono::steady_clock::now(); }

void SteadyPacingClock::sleepUntil(TimePoint until) { std::this_thread::sleep_until(until); }
