/*
 * Draws scenes with SDL's software renderer into a 32-bit surface held in memory. The constructor
 * builds surface, renderer and drawer in that order, each on top of the one before, and the
 * destructor takes them down in reverse. Drawing goes into the surface, and pixel and savePng read
 * that same surface, so they show what the last render left there.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/render/FramePixels.h"
#include "platform/render/RenderError.h"
#include "platform/render/SceneDrawer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

OffscreenRenderer::OffscreenRenderer(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        throw RenderError("an offscreen picture needs a positive size, not " + std::to_string(pixelWidth) + " x " +
                          std::to_string(pixelHeight));
    }
    surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw RenderError(std::string("cannot make an offscreen picture: ") + SDL_GetError());
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No destructor runs for an object whose constructor throws, so the surface has to be
        // freed here.
        SDL_FreeSurface(surface);
        throw RenderError(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer);
    drawer_->setFramePixels(FramePixels::ofSurface(surface));
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer was given the renderer; left to the member destructors it would go only after
    // this body, when the renderer is already destroyed.
    drawer_.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void OffscreenRenderer::render(const Scene& scene) {
    drawer_->draw(scene, layers(), surface->w, surface->h);
    SDL_RenderPresent(renderer);
}

Vector2 OffscreenRenderer::pixelSize() const {
    return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

Rgba OffscreenRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return {0, 0, 0, 0};
    }
    // The pitch is in bytes and may exceed width * 4, so the row is found in bytes before it is
    // read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Rgba result;
    SDL_GetRGBA(value, surface->format, &result.r, &result.g, &result.b, &result.a);
    return result;
}

void OffscreenRenderer::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        throw RenderError("cannot write " + file.string() + ": " + SDL_GetError());
    }
}
