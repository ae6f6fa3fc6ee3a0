/*
 * Picks a renderer in a fixed order: the environment variable, then an explicit choice, then a
 * default that depends on the machine. The default tries an accelerated renderer and, if that is
 * OpenGL, asks the live context what it runs on, giving it up for SDL's software renderer when
 * OpenGL is itself rasterised in software. Whatever path was taken, a null result leads to one
 * more try with the software renderer.
 */
#include "platform/render/WindowRendererFactory.h"

#include "platform/Log.h"
#include "platform/render/RendererDescription.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <filesystem>

namespace {

// The prefix also matches SDL's OpenGL ES drivers, such as "opengles2".
bool usesOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name).starts_with("opengl");
}

} // namespace

std::string WindowRendererFactory::currentGlRenderer() {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    // The function is looked up at run time through SDL and works on the current context, hence
    // the check above.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* renderer = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "";
}

SDL_Renderer* WindowRendererFactory::create(SDL_Window* window, RendererChoice choice) {
    std::string reason;
    SDL_Renderer* renderer = nullptr;
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    if (driver != nullptr && *driver != '\0') {
        reason = std::string("SDL_RENDER_DRIVER=") + driver;
        // SDL reads this variable itself when it picks a driver for index -1, so here it only
        // needs to be told of in the log.
        renderer = accelerated(window);
    } else if (choice == RendererChoice::Software) {
        reason = "--renderer software";
        renderer = software(window);
    } else if (choice == RendererChoice::OpenGl) {
        reason = "--renderer opengl";
        // The hint must be set before the renderer is created, as SDL consults it while choosing
        // the driver.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer = accelerated(window);
    } else {
        renderer = createDefault(window, reason);
    }
    if (renderer == nullptr) {
        renderer = software(window);
    }
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::write(std::string("Window: renderer ") + info.name + " (" + reason + ")");
    }
    return renderer;
}

SDL_Renderer* WindowRendererFactory::createDefault(SDL_Window* window, std::string& reason) {
    std::error_code error;
    // With the error code passed, a failed check does not throw; it counts as no device.
    if (!std::filesystem::exists("/dev/dri", error)) {
        reason = "no graphics device: no /dev/dri";
        return software(window);
    }
    SDL_Renderer* renderer = accelerated(window);
    if (renderer == nullptr || !usesOpenGl(renderer)) {
        reason = "a graphics device";
        return renderer;
    }
    // Read while the accelerated renderer still exists, since its context is the one being asked.
    const std::string gl = currentGlRenderer();
    if (!namesSoftwareRasteriser(gl)) {
        reason = "OpenGL on " + gl;
        return renderer;
    }
    reason = "OpenGL would run on " + gl;
    // SDL allows one renderer per window, so this one has to go before the software one can be
    // made.
    SDL_DestroyRenderer(renderer);
    return software(window);
}

bool WindowRendererFactory::namesSoftwareRasteriser(const std::string& glRenderer) {
    return RendererDescription{"opengl", true, glRenderer}.rasterisesInSoftware();
}

SDL_Renderer* WindowRendererFactory::accelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

SDL_Renderer* WindowRendererFactory::software(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
