#include "Display.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

Display::Display(bool headless, FrameLoop& loop) {
    if (headless) {
        return;
    }
    window = GameWindow::open("Pelletworks");
    if (window) {
        events = std::make_unique<WindowEvents>(loop);
        loop.setInputSource(events.get());
    }
}

void Display::beforeFrame(Scene& scene) {
    if (window) {
        events->setSizes(window->pointSize(), window->pixelSize());
        events->pump();
    }
    scene.setScreenSize(renderer().pixelSize());
}
