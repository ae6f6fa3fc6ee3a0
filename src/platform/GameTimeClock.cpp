/*
 * Adds the followed game's unscaled time to a fixed start.
 */
#include "platform/GameTimeClock.h"

#include "platform/loop/GameTime.h"

double GameTimeClock::secondsSince1970() const {
    return followed ? startSeconds + followed->unscaledTime() : startSeconds;
}
