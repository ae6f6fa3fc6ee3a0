#pragma once

#include "platform/Clock.h"

class GameTime;

// A clock for runs that play faster than real time: it starts at a given moment and moves on
// with the game time of the frames it follows, so a run of a seed stamps the same times
// whatever the machine's speed, and a timer of hours lasts hours of play.
class GameTimeClock : public Clock {
public:
    explicit GameTimeClock(double startSeconds) : startSeconds(startSeconds) {}

    // From now on the clock reads the start plus that game time; before, it reads the start.
    void follow(const GameTime& time) { followed = &time; }
    double secondsSince1970() const override;

private:
    double startSeconds;
    const GameTime* followed = nullptr;
};
