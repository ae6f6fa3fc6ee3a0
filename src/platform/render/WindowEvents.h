#pragma once

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FrameLoop;
union SDL_Event;

// Turns the window's SDL events into the game's: the left mouse button and the first finger
// on a touch screen become the primary pointer, in pixels from the bottom-left corner;
// minimising and restoring the window, or the system sending the application to the
// background and back, pause and resume it; gaining and losing the keyboard focus are focus
// changes, each told only when it changes; closing the window asks the loop to quit; Escape is
// the back action, and F11 asks for the full screen to be switched. An expose, a resize, showing
// and restoring the window tell that its picture must be drawn again.
class WindowEvents : public InputSource {
public:
    explicit WindowEvents(FrameLoop& loop) : loop(loop) {}

    // Called when the player asks to fill the screen or leave it.
    std::function<void()> onToggleFullScreen;
    // The M key: mutes the sound, or lets it play again.
    std::function<void()> onToggleMute;
    // Called when what the window shows was damaged or lost.
    std::function<void()> onPictureLost;

    // The window's size in points (as mouse positions are given) and in pixels; pointer
    // positions are given within the game's column of the window (PortraitColumn).
    void setSizes(Vector2 points, Vector2 pixels);
    // Handles every event that has arrived; call it once before each frame.
    void pump();
    void collect(std::uint64_t frame, std::vector<PointerEvent>& events) override;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void pictureLost() const;
    void setPaused(bool paused);
    void setFocused(bool focused);
    Vector2 fromPoints(float x, float y) const;

    FrameLoop& loop;
    Vector2 points{540.0f, 960.0f};
    Vector2 pixels{540.0f, 960.0f};
    // Left edge of the game's column, in pixels.
    float columnLeft = 0.0f;
    std::vector<PointerEvent> pending;
    std::optional<std::int64_t> finger;
    bool paused = false;
    // The application starts in the foreground and focused, as a window that has just opened.
    bool focused = true;
};
