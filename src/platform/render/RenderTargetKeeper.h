#pragma once

#include <SDL.h>

// Keeps what the renderer draws into while something else is drawn into a picture of its own:
// at its end the target, the viewport and the clip rectangle come back as they were (SDL
// gives a picture drawn into after another picture no clip rectangle back by itself).
class RenderTargetKeeper {
public:
    explicit RenderTargetKeeper(SDL_Renderer* renderer);
    RenderTargetKeeper(const RenderTargetKeeper&) = delete;
    RenderTargetKeeper& operator=(const RenderTargetKeeper&) = delete;
    ~RenderTargetKeeper();

private:
    SDL_Renderer* renderer;
    SDL_Texture* target;
    SDL_Rect viewport{};
    SDL_Rect clip{};
    bool clipped;
};
