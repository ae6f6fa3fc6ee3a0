#pragma once

#include "platform/render/FrameRenderer.h"
#include "platform/render/RedrawGate.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/WindowPlacement.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
class SceneDrawer;

// A resizable window that shows the frames, drawn with the renderer chosen (RendererChoice).
class GameWindow : public FrameRenderer {
public:
    static constexpr int defaultWidth = 540;
    static constexpr int defaultHeight = 960;

    // Opens the window; null, with the reason written to the log, when there is no display.
    static std::unique_ptr<GameWindow> open(const std::string& title, int width = defaultWidth,
                                            int height = defaultHeight);
    // Opens the window where placement says, when that is on one of the screens; else centred at
    // the default size; drawn with the renderer chosen.
    static std::unique_ptr<GameWindow> open(const std::string& title, const std::optional<WindowPlacement>& placement,
                                            RendererChoice renderer = RendererChoice::Default);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() override;

    // Draws and shows the frame, waiting for the display's refresh when the scene asks; draws
    // nothing while the window is hidden or minimised, no more frames a second than the scene's
    // timing allows with or without the focus, and nothing when the picture would not change.
    void render(const Scene& scene) override;
    // Whether the window is hidden or minimised, where none of it can be seen.
    bool isHidden() const;
    // The window's picture was damaged or lost: the next frame is drawn whatever it shows.
    void pictureLost() { redraws.pictureLost(); }
    // The drawable size in pixels, which may differ from the window's size in points.
    Vector2 pixelSize() const override;
    // The window's size in the points that mouse positions are given in.
    Vector2 pointSize() const;
    // Where the window's frame stands and its size as a window (its last windowed placement
    // while it fills the screen): opened with it, the window comes back where it was.
    WindowPlacement placement() const;
    // Fills the screen, or goes back to the window it was.
    void toggleFullScreen();
    bool isFullScreen() const;

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, bool drawsInSoftware);
    // Draws the world smaller in a large window when the renderer draws in software (WorldRenderScale).
    void chooseWorldRenderScale(int width, int height);
    static std::unique_ptr<GameWindow> open(const std::string& title, const WindowPlacement& at, RendererChoice choice);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<SceneDrawer> drawer;
    RedrawGate redraws;
    bool vSync = false;
    bool drawsInSoftware;
    int worldDivisor = 1;
    // The window's placement when it last was a window, kept while it fills the screen.
    WindowPlacement windowed;
};
