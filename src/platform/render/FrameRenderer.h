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

    // The layer must outlive the renderer or be removed first.
    void addLayer(ScreenLayer& layer);
    void removeLayer(const ScreenLayer& layer);

protected:
    const std::vector<ScreenLayer*>& layers() const { return layers_; }

private:
    std::vector<ScreenLayer*> layers_;
};
