#pragma once

#include "platform/loop/SteadyPacingClock.h"
#include "platform/render/GameWindow.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/WindowEvents.h"

#include <filesystem>
#include <functional>
#include <memory>

class FrameLoop;
class Scene;

// Where the frames of a run go: the window when one could be opened, else nowhere.
class Display {
public:
    // Opens the window unless headless, where it stood at the end of the last run (kept in
    // placementFile), drawing with the renderer chosen; without a display the run goes on without one.
    Display(bool headless, RendererChoice renderer, FrameLoop& loop, std::filesystem::path placementFile);
    // Keeps the window's placement for the next run.
    ~Display();

    bool hasWindow() const { return window != nullptr; }
    // Whether the window is hidden or minimised; never without a window.
    bool windowHidden() const { return window && window->isHidden(); }
    // The window's pointer events; null without a window.
    InputSource* input() const { return events.get(); }
    FrameRenderer& renderer() { return window ? static_cast<FrameRenderer&>(*window) : nothing; }
    // What a real-time loop is paced by: with a window, a clock whose sleeps end when the hidden
    // window is sent an event.
    PacingClock& pacingClock() { return wakeClock ? *wakeClock : steadyClock; }
    // Takes in the window's events and sizes before a frame; the scene's screen becomes
    // the window's drawable size.
    void beforeFrame(Scene& scene);
    // Called when the player presses M in the window; never without a window.
    void onMuteKey(std::function<void()> toggle);

private:
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<WindowEvents> events;
    std::unique_ptr<PacingClock> wakeClock;
    SteadyPacingClock steadyClock;
    NullRenderer nothing;
    std::filesystem::path placementFile;
};
