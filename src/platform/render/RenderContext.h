#pragma once

struct SDL_Renderer;
class TextureCache;

// What a layer drawn over the world needs: the SDL renderer of the frame, the textures made
// for it, and the size of the frame in pixels.
struct RenderContext {
    SDL_Renderer* renderer;
    TextureCache& textures;
    int pixelWidth;
    int pixelHeight;
};
