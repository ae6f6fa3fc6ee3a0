/*
 * Counts fractional seconds from the Unix epoch; setting the machine's clock moves the result.
 */
#include "platform/SystemClock.h"

#include <chrono>

double SystemClock::secondsSince1970() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
