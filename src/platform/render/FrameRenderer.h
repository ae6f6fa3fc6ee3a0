#pragma once

#include "platform/math/Vector2.h"

#include <vector>

class Scene;
class ScreenLayer;

// Shows frames of a scene: the world as its main camera sees it, then the screen layers in
// the order they were added.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;

    virtual void render(const Scene& scene) = 0;
    // The frame's size in pixels.
    virtual Vector2 pixelSize() const = 0;
    // The size in pixels of the part of the frame the game is shown in (PortraitColumn): the
    // scene's screen size.
    Vector2 screenSize() const;

    // Wall-clock seconds the last render spent drawing, and showing what it drew.
    double lastDrawSeconds() const { return drawSeconds; }
    double lastPresentSeconds() const { return presentSeconds; }
    // Whether the last render drew and showed a picture (the costs above are of that picture).
    bool lastFrameShown() const { return shown; }

    // The layer must outlive the renderer or be removed first.
    void addLayer(ScreenLayer& layer);
    void removeLayer(const ScreenLayer& layer);

protected:
    const std::vector<ScreenLayer*>& layers() const { return layers_; }
    void recordCosts(double drawing, double presenting) {
        drawSeconds = drawing;
        presentSeconds = presenting;
        shown = true;
    }
    void recordNothingShown() {
        drawSeconds = 0.0;
        presentSeconds = 0.0;
        shown = false;
    }

private:
    std::vector<ScreenLayer*> layers_;
    double drawSeconds = 0.0;
    double presentSeconds = 0.0;
    bool shown = false;
};
