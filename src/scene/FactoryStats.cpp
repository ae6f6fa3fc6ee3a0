/*
 * Counts and times a controller's stops; repeating stop or restart changes nothing, so callers may
 * report their state every time.
 */
#include "scene/FactoryStats.h"

void FactoryStats::Stops::stop(double now) {
    if (!stopped) {
        stopped = true;
        stoppedSince = now;
        ++count;
    }
}

void FactoryStats::Stops::restart(double now) {
    if (stopped) {
        stopped = false;
        seconds += now - stoppedSince;
    }
}
