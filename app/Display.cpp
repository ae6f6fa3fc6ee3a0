/*
 * Sets up the window, its events and its wake clock together or not at all, which is why the other
 * methods may test just one of them. Placement is loaded on opening and saved on destruction. Each
 * frame, the events get the sizes before they are pumped, and the scene gets the screen size
 * afterwards, so it sees a resize handled in that pump.
 */
#include "Display.h"

#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/WindowWakeClock.h"
#include "platform/scene/Scene.h"

Display::Display(bool headless, RendererChoice renderer, FrameLoop& loop, std::filesystem::path placementFile)
    : placementFile(std::move(placementFile)) {
    if (headless) {
        return;
    }
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    window = GameWindow::open("Pelletworks", WindowPlacement::load(this->placementFile), renderer);
    if (window) {
        events = std::make_unique<WindowEvents>(loop);
        events->onToggleFullScreen = [this] { window->toggleFullScreen(); };
        events->onPictureLost = [this] { window->pictureLost(); };
        loop.setInputSource(events.get());
        wakeClock = std::make_unique<WindowWakeClock>(*window);
    } else {
        Log::notice("pelletworks: no window could be opened (the log says why); the game plays without one");
    }
}

Display::~Display() {
    if (window && !window->placement().save(placementFile)) {
        Log::notice("Window: where the window stands could not be kept for the next run");
    }
}

void Display::onMuteKey(std::function<void()> toggle) {
    if (events) {
        events->onToggleMute = std::move(toggle);
    }
}

void Display::beforeFrame(Scene& scene) {
    if (window) {
        events->setSizes(window->pointSize(), window->pixelSize());
        events->pump();
    }
    scene.setScreenSize(renderer().screenSize());
}
