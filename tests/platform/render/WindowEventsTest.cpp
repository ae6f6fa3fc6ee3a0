/*
 * Pushes made-up SDL events into the real queue and checks what WindowEvents makes of them. pump
 * takes them from the queue, after which pointer events wait until they are collected, either by
 * the test or by the frame loop, whose input source WindowEvents is. Window changes go to the loop
 * and reach the scene as hooks, which a Probe component records. Positions come out in pixels
 * counted from the bottom left, whether they began as mouse points or as finger fractions.
 */
#include "platform/Platform.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/WindowEvents.h"
#include "platform/scene/Scene.h"
#include "platform/Probe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SDL's event queue alone, which needs no display.
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events already queued would otherwise be pumped along with the first one a test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        probe = &scene.createObject("Probe").addComponent<Probe>();
        // Points are half the pixels, as on a high-density screen.
        events.setSizes({270.0f, 480.0f}, {540.0f, 960.0f});
        loop.setInputSource(&events);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Taken by value because SDL_PushEvent wants a pointer it may write through, while the cases
    // are const. It returns 1 only when the event was queued, not when it was filtered out or
    // failed.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // The mouse id tells a real mouse from SDL_TOUCH_MOUSEID, which marks the mouse events SDL
    // makes out of touches.
    static SDL_Event button(Uint32 type, Uint8 which, Sint32 x, Sint32 y, Uint32 mouse = 0) {
        SDL_Event event{};
        event.button = {type, 0, 0, mouse, which, 0, 1, 0, x, y};
        return event;
    }
    static SDL_Event motion(Sint32 x, Sint32 y, Uint32 mouse = 0) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, 0, mouse, 0, x, y, 0, 0};
        return event;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // points.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {type, 0, 1, id, x, y, 0.0f, 0.0f, 1.0f, 0};
        return event;
    }
    static SDL_Event window(Uint8 change) {
        SDL_Event event{};
        event.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0};
        return event;
    }
    // Runs one pump and one frame and gives the hooks called in them. The calls are cleared first
    // so that each case sees its own, and start and update are left out as they say nothing about
    // the window.
    std::vector<std::string> hooksAfterAFrame() {
        probe->calls.clear();
        events.pump();
        loop.frame(0.0);
        std::vector<std::string> hooks;
        for (const std::string& call : probe->calls) {
            if (call != "update" && call != "start") {
                hooks.push_back(call);
            }
        }
        return hooks;
    }

    Scene scene;
    // The loop refers to the scene and the events to the loop, so the members have to be declared
    // in this order.
    FrameLoop loop{scene, Platform::delayedCalls()};
    WindowEvents events{loop};
    Probe* probe = nullptr;
};

TEST_F(WindowEventsTest, TheLeftButtonAndTheFirstFingerMoveThePointerInPixelsFromTheBottomLeft) {
    struct Case {
        SDL_Event event;
        std::vector<PointerEvent> expected;
    };
    using Kind = PointerEvent::Kind;
    // The cases run in order on one WindowEvents, so finger 7 is still down when finger 8 is
    // ignored. The point 10, 20 is pixel 20, 40 from the top, and 960 - 40 = 920 from the bottom.
    // The finger at 0.5, 0.25 is at 270, 240 and so 720 from the bottom.
    const Case cases[] = {
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {{Kind::Down, {20.0f, 920.0f}}}},
        {motion(100, 240), {{Kind::Move, {200.0f, 480.0f}}}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 240), {{Kind::Up, {200.0f, 480.0f}}}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), {}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), {}},
        {motion(5, 5, SDL_TOUCH_MOUSEID), {}},
        {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), {{Kind::Down, {270.0f, 720.0f}}}},
        {finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), {}},
        {finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), {}},
        {finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), {{Kind::Move, {270.0f, 480.0f}}}},
        {finger(SDL_FINGERUP, 7, 1.0f, 1.0f), {{Kind::Up, {540.0f, 0.0f}}}},
        {finger(SDL_FINGERUP, 8, 0.2f, 0.2f), {}},
    };
    for (const Case& c : cases) {
        push(c.event);
        events.pump();
        std::vector<PointerEvent> collected;
        // Collecting must also empty the list, or the next case would see this event again.
        events.collect(0, collected);
        ASSERT_EQ(collected.size(), c.expected.size()) << c.event.type;
        for (std::size_t i = 0; i < collected.size(); ++i) {
            EXPECT_EQ(collected[i].kind, c.expected[i].kind) << c.event.type;
            EXPECT_EQ(collected[i].position, c.expected[i].position) << c.event.type;
        }
    }
}

TEST_F(WindowEventsTest, InAWideWindowPositionsAreGivenWithinTheGamesMiddleColumn) {
    events.setSizes({1600.0f, 900.0f}, {1600.0f, 900.0f});
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 100));
    push(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    events.pump();
    std::vector<PointerEvent> collected;
    events.collect(0, collected);
    ASSERT_EQ(collected.size(), 2u);
    // Both events are at x = 800, the middle of the window. The column starts 547 pixels in, which
    // leaves 253. The heights are 900 - 100 and 900 - 450.
    EXPECT_EQ(collected[0].position, (Vector2{253.0f, 800.0f}));
    EXPECT_EQ(collected[1].position, (Vector2{253.0f, 450.0f}));
}

TEST_F(WindowEventsTest, WindowChangesBecomePauseFocusAndQuitNotificationsOnlyWhenTheyChange) {
    struct Case {
        SDL_Event event;
        std::vector<std::string> hooks;
    };
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    // State carries over from case to case: going to the background while minimised gives no
    // second pause, and a second restore gives no second resume.
    const Case cases[] = {
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), {}},  // the window starts focused
        {window(SDL_WINDOWEVENT_MINIMIZED), {"paused"}},
        {background, {}},
        {window(SDL_WINDOWEVENT_RESTORED), {"resumed"}},
        {window(SDL_WINDOWEVENT_RESTORED), {}},
        {background, {"paused"}},
        {foreground, {"resumed"}},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), {"blur"}},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), {"focus"}},
    };
    // A first frame is run before the cases so that the hooks it calls are not counted for the
    // first of them.
    hooksAfterAFrame();
    for (const Case& c : cases) {
        push(c.event);
        EXPECT_EQ(hooksAfterAFrame(), c.hooks) << c.event.type << "/" << int(c.event.window.event);
    }
    EXPECT_FALSE(loop.quitRequested());
    push(window(SDL_WINDOWEVENT_CLOSE));
    // Closing is noticed by the pump itself, without a frame being run.
    events.pump();
    EXPECT_TRUE(loop.quitRequested());
}

TEST_F(WindowEventsTest, PointerEventsReachTheSceneInTheNextFrame) {
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 240));
    events.pump();
    loop.frame(0.0);
    EXPECT_TRUE(scene.input().pointer().isDown);
    EXPECT_TRUE(scene.input().pointer().pressedThisFrame);
    // Points 135, 240 are pixels 270, 480, and 960 - 480 is 480 again.
    EXPECT_EQ(scene.input().pointer().position, (Vector2{270.0f, 480.0f}));
}

TEST_F(WindowEventsTest, EscapeIsTheBackActionOfTheNextFrameAndF11AsksForTheFullScreen) {
    int fullScreenRequests = 0;
    events.onToggleFullScreen = [&] { ++fullScreenRequests; };
    const auto key = [](SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = code;
        return event;
    };
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, 1));
    push(key(SDLK_F11));
    // Called only for its pump and frame; the hooks it gives are not needed here.
    hooksAfterAFrame();
    EXPECT_TRUE(scene.input().backPressedThisFrame());
    EXPECT_FALSE(scene.input().pointer().pressedThisFrame);
    EXPECT_EQ(fullScreenRequests, 1);
    hooksAfterAFrame();
    // Nothing new was pushed, so the back action must have lasted a single frame.
    EXPECT_FALSE(scene.input().backPressedThisFrame());
}

}  // namespace
