#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEvent.h"

#include <vector>

class Canvas;
class Graphic;
class Scene;
class ScrollView;
class Selectable;

// The user interface of a scene: runs the layout passes of its canvases and hands the
// primary pointer to the controls under it. A press that lands on a raycast target is taken
// from the world, so the colliders beneath never hear of it. A press and release on the same
// control clicks it; a press inside a scroll view that then moves further than dragThreshold
// drags the view instead and clicks nothing.
class UiSystem {
public:
    static constexpr float dragThreshold = 10.0f;

    explicit UiSystem(Scene& scene) : scene(scene) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The live canvases that are layers of their own (root canvases and nested ones that
    // override the sorting), from the one drawn first (under the others) to the last.
    std::vector<Canvas*> canvasesInDrawOrder() const;
    // Whether object starts a layer of its own, apart from the canvas being drawn.
    static bool startsOtherLayer(const GameObject& object, const Canvas& layer);
    // A layout pass on every live root canvas.
    void layout();
    // This frame's pointer: presses, drags, releases and clicks.
    void handlePointer();
    // The topmost live raycast target under a screen point in pixels, or null.
    Graphic* raycast(Vector2 pixels) const;
    // Told after the pointer clicks a control that answers, before the control acts.
    UiEvent<>& onControlClicked() { return controlClicked; }

private:
    void press(Vector2 pixels);
    void follow(Vector2 pixels);
    void release(Vector2 pixels);
    // The pressed control, if any, is no longer held.
    void letGo();

    Scene& scene;
    bool tracking = false;
    bool dragging = false;
    Vector2 pressPosition;
    ObjectRef<Selectable> pressed;
    ObjectRef<ScrollView> dragged;
    UiEvent<> controlClicked;
};
