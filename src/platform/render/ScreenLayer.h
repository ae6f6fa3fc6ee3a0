#pragma once

struct RenderContext;

// Something drawn in screen pixels over the world, after it, such as the user interface.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual void draw(RenderContext&) = 0;
    // Whether frames show the layer from a picture of it kept until what it draws changes
    // (LayerPicture): worth it for a layer that changes far less often than the world.
    virtual bool keepsPicture() const { return false; }
};
