#pragma once

#include "platform/render/ScreenLayer.h"
#include "platform/ui/TextSurfaceCache.h"

class Canvas;
class GameObject;
class Scene;
class UiPainter;

// Draws every live root canvas of a scene over the world, lowest sorting order first; in a
// canvas, each object's graphics in component order (darker while a control on the object
// is held), then its children in order, so later siblings cover earlier ones.
class CanvasLayer : public ScreenLayer {
public:
    explicit CanvasLayer(Scene& scene);

    void draw(RenderContext& context) override;
    bool keepsPicture() const override { return keepsPicture_; }
    // Whether frames show the canvases from a picture kept until they change; off at first.
    void setKeepsPicture(bool keeps) { keepsPicture_ = keeps; }

private:
    void paint(GameObject& object, const Canvas& layer, UiPainter& painter);
    // Clips to the masks above a nested layer, outermost first; gives how many it pushed.
    static int clipToMasksAbove(const GameObject& object, UiPainter& painter);

    Scene& scene;
    TextSurfaceCache texts;
    bool keepsPicture_ = false;
};
