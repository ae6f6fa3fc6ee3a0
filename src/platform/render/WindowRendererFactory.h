#pragma once

#include "platform/render/RendererChoice.h"

#include <string>

struct SDL_Renderer;
struct SDL_Window;

// Makes the SDL renderer a window draws with, and says in the log which one and why.
class WindowRendererFactory {
public:
    // The renderer of the choice (SDL_RENDER_DRIVER, when set, overrides it); null, with SDL's
    // error left for the caller, when none can be made.
    static SDL_Renderer* create(SDL_Window* window, RendererChoice choice);
    // The renderer string of the current OpenGL context; empty without one.
    static std::string currentGlRenderer();
    // Whether an OpenGL renderer string names a software rasteriser rather than a graphics device.
    static bool namesSoftwareRasteriser(const std::string& glRenderer);

private:
    static SDL_Renderer* createDefault(SDL_Window* window, std::string& reason);
    static SDL_Renderer* accelerated(SDL_Window* window);
    static SDL_Renderer* software(SDL_Window* window);
};
