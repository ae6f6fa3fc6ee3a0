#pragma once

struct SDL_Renderer;
class FrameFingerprint;
class TextureCache;

// What a layer drawn over the world needs: the SDL renderer of the frame, the textures made
// for it, and the size of the frame in pixels. With a fingerprint the frame is only being
// compared with the one shown: a layer draws nothing and adds to the fingerprint every value
// it would draw with (UiPainter does that for what is drawn through it).
struct RenderContext {
    SDL_Renderer* renderer;
    TextureCache& textures;
    int pixelWidth;
    int pixelHeight;
    FrameFingerprint* fingerprint = nullptr;
};
