/*
 * Drains SDL's event queue and sorts each event by type. Pointer and back actions wait in a
 * pending list until collect hands them over, while quit, pause and focus go to the loop at once
 * and the remaining requests go to optional callbacks. Positions are converted as events are
 * handled, with the sizes last given to setSizes, so a new size has to be set before the pump that
 * should use it.
 */
#include "platform/render/WindowEvents.h"

#include "platform/loop/FrameLoop.h"
#include "platform/render/PortraitColumn.h"

#include <SDL.h>

void WindowEvents::setSizes(Vector2 pointSize, Vector2 pixelSize) {
    points = pointSize;
    pixels = pixelSize;
    columnLeft =
        static_cast<float>(PortraitColumn::of(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y)).left);
}

void WindowEvents::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

// Appends to what the caller already holds and then empties the list, so each event is delivered
// once; the frame number plays no part.
void WindowEvents::collect(std::uint64_t, std::vector<PointerEvent>& events) {
    events.insert(events.end(), pending.begin(), pending.end());
    pending.clear();
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        loop.requestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleFinger(event);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    default:
        break;
    }
}

void WindowEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also sends this when a maximised window returns to its normal size; setPaused then
        // finds nothing changed and tells the loop nothing.
        setPaused(false);
        pictureLost();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        pictureLost();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setFocused(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        loop.requestQuit();
        break;
    default:
        break;
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    // Touches come as finger events; the mouse events SDL makes of them would be doubles.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pending.push_back({PointerEvent::Kind::Move, fromPoints(event.motion.x, event.motion.y)});
        }
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    pending.push_back({kind, fromPoints(event.button.x, event.button.y)});
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Finger positions run from 0 to 1 across the window, downwards.
    const Vector2 position{touch.x * pixels.x - columnLeft, (1.0f - touch.y) * pixels.y};
    if (event.type == SDL_FINGERDOWN) {
        // While one finger is held, others are ignored; a second finger still down when the first
        // lifts has to be pressed again to count.
        if (!finger) {
            finger = touch.fingerId;
            pending.push_back({PointerEvent::Kind::Down, position});
        }
        return;
    }
    // An empty optional equals no id, so moves and lifts without a followed finger are dropped
    // here too.
    if (finger != touch.fingerId) {
        return;
    }
    if (event.type == SDL_FINGERUP) {
        finger.reset();
        pending.push_back({PointerEvent::Kind::Up, position});
    } else {
        pending.push_back({PointerEvent::Kind::Move, position});
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    // A held key sends repeated presses, which would switch the full screen or the sound back and
    // forth.
    if (event.key.repeat != 0) {
        return;
    }
    if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        pending.push_back({PointerEvent::Kind::Back, {}});
    } else if (event.key.keysym.sym == SDLK_F11 && onToggleFullScreen) {
        onToggleFullScreen();
    } else if (event.key.keysym.sym == SDLK_m && onToggleMute) {
        onToggleMute();
    }
}

void WindowEvents::pictureLost() const {
    if (onPictureLost) {
        onPictureLost();
    }
}

// Minimising and going to the background share this one flag, so when both arrive in a row the
// loop hears of a single pause.
void WindowEvents::setPaused(bool pause) {
    if (pause != paused) {
        paused = pause;
        loop.notifyPause(pause);
    }
}

void WindowEvents::setFocused(bool focus) {
    if (focus != focused) {
        focused = focus;
        loop.notifyFocus(focus);
    }
}

// Scales points to pixels and turns y over: with 540 x 960 points on 1080 x 1920 pixels, (270,
// 100) becomes x 540 less the column's left edge and y 1720. A side of zero points is scaled by 1
// instead of being divided by.
Vector2 WindowEvents::fromPoints(float x, float y) const {
    const float scaleX = points.x > 0.0f ? pixels.x / points.x : 1.0f;
    const float scaleY = points.y > 0.0f ? pixels.y / points.y : 1.0f;
    return {x * scaleX - columnLeft, pixels.y - y * scaleY};
}
