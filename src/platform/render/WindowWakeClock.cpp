#include "platform/render/WindowWakeClock.h"

#include "platform/render/GameWindow.h"

#include <SDL.h>

#include <cmath>

void WindowWakeClock::sleepUntil(TimePoint until) {
    if (!window.isHidden()) {
        SteadyPacingClock::sleepUntil(until);
        return;
    }
    const double seconds = std::chrono::duration<double>(until - now()).count();
    if (seconds > 0.0) {
        // Leaves the event in the queue, where the loop's next pump takes it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
    }
}
