#pragma once

#include "platform/loop/SteadyPacingClock.h"

class GameWindow;

// The machine's steady clock for a loop with a window: while the window is hidden or minimised,
// a sleep ends early when the window system sends an event (the window showing again among
// them), so that the loop, which wakes seldom then, notices at once.
class WindowWakeClock : public SteadyPacingClock {
public:
    // window must outlive the clock.
    explicit WindowWakeClock(const GameWindow& window) : window(window) {}

    void sleepUntil(TimePoint until) override;

private:
    const GameWindow& window;
};
