#pragma once

struct RenderContext;

// Something drawn in screen pixels over the world, after it, such as the user interface.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void draw(RenderContext&) = 0;
};
