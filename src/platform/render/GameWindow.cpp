#include "platform/render/GameWindow.h"

#include "platform/Log.h"
#include "platform/render/FramePixels.h"
#include "platform/render/PortraitColumn.h"
#include "platform/render/RendererDescription.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/WindowRendererFactory.h"
#include "platform/render/WorldRenderScale.h"
#include "platform/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace {

// SDL falls back on drivers that show nothing when there is no display; they count as a
// display only when asked for by name in SDL_VIDEODRIVER.
bool showsNothing(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool asked = requested != nullptr && name == requested;
    return !asked && (name == "offscreen" || name == "dummy" || name == "evdev");
}

// Without a display server to talk to, probing SDL's drivers only prints their complaints.
bool noDisplayServer() {
    const auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value != nullptr && *value != '\0';
    };
    return !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

// Whether the placement's top-left corner lies on one of the screens.
bool onAScreen(const WindowPlacement& placement) {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && placement.x >= bounds.x && placement.y >= bounds.y &&
            placement.x < bounds.x + bounds.w && placement.y < bounds.y + bounds.h) {
            return true;
        }
    }
    return false;
}

// What draws in the window, for the log.
RendererDescription describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return {"an unknown renderer", false, {}};
    }
    const std::string name = info.name;
    const bool drawsWithGl = name.rfind("opengl", 0) == 0;
    return {name, (info.flags & SDL_RENDERER_ACCELERATED) != 0, drawsWithGl ? WindowRendererFactory::currentGlRenderer() : std::string()};
}

// The lower of two frame rates where 0 or less means no limit.
double lowerRate(double a, double b) {
    if (a <= 0.0) {
        return b;
    }
    return b <= 0.0 ? a : std::min(a, b);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int width, int height) {
    return open(title, {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height}, RendererChoice::Default);
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title,
                                             const std::optional<WindowPlacement>& placement, RendererChoice renderer) {
    if (!placement) {
        return open(title, {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth, defaultHeight}, renderer);
    }
    std::unique_ptr<GameWindow> window = open(title, *placement, renderer);
    if (window && !onAScreen(*placement)) {
        SDL_SetWindowPosition(window->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return window;
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, const WindowPlacement& at,
                                             RendererChoice choice) {
    if (noDisplayServer()) {
        Log::write("Window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::write(std::string("Window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        Log::write(std::string("Window: no display (only the ") + SDL_GetCurrentVideoDriver() + " video driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The software renderer draws into the window's own surface, which is shown as it is; left
    // to itself SDL would show that surface through an OpenGL texture, loading a whole GL
    // driver (on a machine without a GPU a rasteriser of some 60 MB) only to copy pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), at.x, at.y, at.width, at.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::write(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = WindowRendererFactory::create(window, choice);
    if (renderer == nullptr) {
        Log::write(std::string("Window: cannot draw in the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL_RENDER_DRIVER=software picks the software renderer even when acceleration is asked for.
    const RendererDescription description = describe(renderer);
    Log::write("Window: drawing with " + description.text());
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, description.name == "software"));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, bool drawsInSoftware)
    : window(window), renderer(renderer), drawer(std::make_unique<SceneDrawer>(renderer)),
      drawsInSoftware(drawsInSoftware) {
    windowed = placement();
    // The software renderer draws into the window's own pixels, which stay as drawn until it
    // draws again; a graphics device's buffers do not.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    drawer->setFrameKeepsPixels(software);
    if (software) {
        drawer->setFramePixels(FramePixels::ofWindow(window));
    }
}

WindowPlacement GameWindow::placement() const {
    if (isFullScreen()) {
        return windowed;
    }
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // A new window's frame goes where it is asked for, but the position SDL reports is the
    // drawing area's, inside the frame (without a window manager there is no frame).
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) {
        top = left = 0;
    }
    return WindowPlacement::ofFramedArea(x, y, width, height, left, top);
}

bool GameWindow::isFullScreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GameWindow::toggleFullScreen() {
    if (isFullScreen()) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    windowed = placement();
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::write(std::string("Window: cannot fill the screen (") + SDL_GetError() + ")");
    }
}

GameWindow::~GameWindow() {
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::isHidden() const { return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0; }

void GameWindow::render(const Scene& scene) {
    if (scene.timing().vSync != vSync) {
        vSync = scene.timing().vSync;
        SDL_RenderSetVSync(renderer, vSync ? 1 : 0);
    }
    using Clock = std::chrono::steady_clock;
    recordNothingShown();
    const Uint32 flags = SDL_GetWindowFlags(window);
    const bool visible = !isHidden();
    const FrameTiming& timing = scene.timing();
    const double rate = (flags & SDL_WINDOW_INPUT_FOCUS) != 0
                            ? timing.drawnFramesPerSecond
                            : lowerRate(timing.drawnFramesPerSecond, timing.unfocusedDrawnFramesPerSecond);
    const double now = scene.time().unscaledTime();
    if (!redraws.mayDraw(visible, rate, now)) {
        return;
    }
    const Vector2 size = pixelSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    chooseWorldRenderScale(width, height);
    const Clock::time_point begun = Clock::now();
    if (!redraws.differs(drawer->fingerprint(scene, layers(), width, height), now)) {
        return;
    }
    drawer->draw(scene, layers(), width, height);
    const Clock::time_point drawn = Clock::now();
    SDL_RenderPresent(renderer);
    recordCosts(std::chrono::duration<double>(drawn - begun).count(),
                std::chrono::duration<double>(Clock::now() - drawn).count());
}

void GameWindow::chooseWorldRenderScale(int width, int height) {
    const PortraitColumn column = PortraitColumn::of(width, height);
    const int divisor = drawsInSoftware ? WorldRenderScale::divisorFor(column.width, column.height) : 1;
    if (divisor == worldDivisor) {
        return;
    }
    worldDivisor = divisor;
    drawer->setWorldDivisor(divisor);
    if (divisor == 1) {
        Log::write("Window: the factory drawn at the window's size");
        return;
    }
    Log::write("Window: the factory drawn at 1/" + std::to_string(divisor) + " of the window's size (" +
               std::to_string((column.width + divisor - 1) / divisor) + " x " +
               std::to_string((column.height + divisor - 1) / divisor) +
               " pixels) and stretched up, as the software renderer draws it; the screens at full size");
}

Vector2 GameWindow::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 GameWindow::pointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}
