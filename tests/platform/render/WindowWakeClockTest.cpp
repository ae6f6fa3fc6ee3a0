#include "platform/render/GameWindow.h"
#include "platform/render/WindowWakeClock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

namespace {

using namespace std::chrono_literals;

constexpr const char* title = "Pelletworks wake test";

// The SDL window of the game window with the test's title, which the game window keeps to itself.
SDL_Window* windowTitled(const char* wanted) {
    constexpr Uint32 highestId = 256;
    for (Uint32 id = highestId; id > 0; --id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window && std::string_view(SDL_GetWindowTitle(window)) == wanted) {
            return window;
        }
    }
    return nullptr;
}

// How long a sleep of 300 ms lasts when an event is waiting as it begins.
std::chrono::steady_clock::duration sleepWithAnEventWaiting(WindowWakeClock& clock) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    const auto begun = clock.now();
    clock.sleepUntil(begun + 300ms);
    const auto slept = clock.now() - begun;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return slept;
}

// Runs where there is a display, such as under xvfb-run; skipped elsewhere.
TEST(WindowWakeClock, AnEventEndsTheSleepWhileTheWindowIsHiddenAndNotWhileItShows) {
    std::unique_ptr<GameWindow> window = GameWindow::open(title);
    if (!window) {
        GTEST_SKIP() << "no display";
    }
    SDL_Window* sdl = windowTitled(title);
    ASSERT_NE(sdl, nullptr);
    WindowWakeClock clock(*window);
    EXPECT_GE(sleepWithAnEventWaiting(clock), 300ms) << "shown";
    SDL_HideWindow(sdl);
    ASSERT_TRUE(window->isHidden());
    EXPECT_LT(sleepWithAnEventWaiting(clock), 250ms) << "hidden";
}

} // namespace
