#pragma once

// Source of the current UTC time.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC, fractions included.
    virtual double secondsSince1970() const = 0;
};
