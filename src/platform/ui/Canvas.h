#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

#include <optional>

class GameObject;

// The root of a user-interface tree, drawn over the world in screen space. The canvas is
// laid out for a portrait reference screen of 540 x 960 canvas units: on any other screen
// the scale factor is the largest that keeps that whole reference area on the screen
// (min(width / 540, height / 960)), and the canvas grows in canvas units along the other
// axis. On a 1080 x 1920 screen the factor is 2; on 540 x 1170 it is 1 and the canvas is
// 1170 units tall; on 1280 x 960 it is 1 and the canvas 1280 units wide.
// A canvas on a root object fills the screen; a canvas deeper in a tree is laid out as part
// of the canvas above it. Such a nested canvas is drawn with its tree unless it overrides the
// sorting: then it and everything under it form a layer of their own, drawn and taking
// presses by its own sorting order, still clipped by the masks above it.
class Canvas : public Component {
public:
    static constexpr Vector2 referenceResolution{540.0f, 960.0f};

    // Canvas units to pixels for the scene's current screen, the same for every canvas.
    float scaleFactor() const;
    // The screen this canvas covers, in pixels from the lower left.
    Rect pixelRect() const;
    // Canvases with a higher order are drawn later, over lower ones, and take presses first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overridesSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool own) { overrideSorting_ = own; }
    bool isRootCanvas() const;
    // A root canvas, or a nested one that overrides the sorting.
    bool isOwnLayer() const { return isRootCanvas() || overrideSorting_; }
    // Whether a layout pass has placed the tree for the scene's current screen size.
    bool isLaidOutForScreen() const;

    // The scale factor that fits the reference screen onto a screen of the given pixels.
    static float scaleFactorFor(Vector2 screenPixels);
    // The canvas on the topmost object above object (object itself when it is the top), or null.
    static Canvas* rootCanvasOf(const GameObject& object);

    // One layout pass over the tree: fits the root to the screen, runs the layout-pass
    // listeners of live components, then places every rectangle from the root down for its
    // parent's current size, places grid cells and keeps scrolled content within its view.
    void layout();

protected:
    void awake() override;

private:
    // The canvas whose layout passes this one follows: the root canvas, or this one at the top.
    const Canvas& root() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    // The screen size of the last layout pass; none before the first.
    std::optional<Vector2> laidOutFor;
};
