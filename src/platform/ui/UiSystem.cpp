/*
 * Finds the graphic under a screen point and turns the pointer's press, movement and release into
 * clicks or scroll drags. The search walks canvases, children and components from last to first,
 * so the later of two overlapping targets wins. A gesture lives across frames in tracking,
 * dragging, pressed and dragged: press fills them, follow may turn the press into a drag, and
 * release ends it.
 */
#include "platform/ui/UiSystem.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace {

bool clipsAway(const GameObject& object, Vector2 pixels) {
    const auto* mask = object.getComponent<RectMask>();
    const auto* rect = object.getComponent<RectTransform>();
    return mask && rect && mask->isActiveAndEnabled() && !rect->screenRect().contains(pixels);
}

// Whether a mask above object hides the point from it.
bool isMaskedAbove(const GameObject& object, Vector2 pixels) {
    // Starts at the parent, since topmostTarget tests the object's own mask.
    for (const GameObject* above = object.parent(); above; above = above->parent()) {
        if (clipsAway(*above, pixels)) {
            return true;
        }
    }
    return false;
}

// Children are tried before the object's own components, so they win over their parent. An object
// that is inactive, destroyed or masked at the point hides its whole subtree.
Graphic* topmostTarget(const GameObject& object, const Canvas& layer, Vector2 pixels) {
    if (!object.activeSelf() || object.isDestroyed() || clipsAway(object, pixels)) {
        return nullptr;
    }
    for (std::size_t i = object.childCount(); i-- > 0;) {
        const GameObject& child = object.child(i);
        // raycast visits that canvas separately, at its own place in the order.
        if (UiSystem::startsOtherLayer(child, layer)) {
            continue;
        }
        if (Graphic* hit = topmostTarget(child, layer, pixels)) {
            return hit;
        }
    }
    for (std::size_t i = object.componentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(&object.component(i));
        if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled()) {
            continue;
        }
        if (const RectTransform* rect = graphic->rectTransform(); rect && rect->containsScreenPoint(pixels)) {
            return graphic;
        }
    }
    return nullptr;
}

// The first component of type T on object or above it.
template <class T>
T* onOrAbove(GameObject& object) {
    for (GameObject* at = &object; at; at = at->parent()) {
        if (T* found = at->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// An object counts as within itself.
bool isWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

bool UiSystem::startsOtherLayer(const GameObject& object, const Canvas& layer) {
    const auto* canvas = object.getComponent<Canvas>();
    // A disabled nested canvas starts no layer, so its content is still searched with the canvas
    // around it.
    return canvas && canvas != &layer && canvas->isOwnLayer() && canvas->enabled();
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.findObjectsOfType<Canvas>()) {
        if (canvas->isOwnLayer() && canvas->enabled()) {
            roots.push_back(canvas);
        }
    }
    // Creation order breaks ties: a canvas made later is drawn over an earlier one.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void UiSystem::layout() {
    for (Canvas* canvas : canvasesInDrawOrder()) {
        canvas->layout();
    }
}

Graphic* UiSystem::raycast(Vector2 pixels) const {
    const std::vector<Canvas*> canvases = canvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const GameObject& top = (*it)->gameObject();
        // The search starts at the canvas itself, so masks above a nested canvas must be checked
        // here.
        if (isMaskedAbove(top, pixels)) {
            continue;
        }
        if (Graphic* hit = topmostTarget(top, **it, pixels)) {
            return hit;
        }
    }
    return nullptr;
}

void UiSystem::handlePointer() {
    const PointerState& pointer = scene.input().pointer();
    if (pointer.pressedThisFrame) {
        press(pointer.position);
    }
    if (tracking) {
        follow(pointer.position);
    }
    // Also ends the gesture when the pointer is simply no longer down, so tracking cannot outlast
    // the press. A press and release in the same frame pass through all three steps.
    if (tracking && (pointer.releasedThisFrame || !pointer.isDown)) {
        release(pointer.position);
    }
}

void UiSystem::press(Vector2 pixels) {
    // The raycast tests screen rectangles, which need a layout first.
    for (Canvas* canvas : canvasesInDrawOrder()) {
        if (!canvas->isLaidOutForScreen()) {
            canvas->layout();
        }
    }
    Graphic* hit = raycast(pixels);
    tracking = hit != nullptr;
    dragging = false;
    // A control still held from an earlier gesture is freed before pressed is set anew.
    letGo();
    dragged.reset();
    if (!hit) {
        return;
    }
    scene.input().takePress();
    pressPosition = pixels;
    // A control and a scroll view can both be noted for one press; the distance moved decides
    // between them.
    if (Selectable* control = onOrAbove<Selectable>(hit->gameObject())) {
        pressed = refTo(*control);
        control->held = true;
    }
    if (ScrollView* view = onOrAbove<ScrollView>(hit->gameObject())) {
        dragged = refTo(*view);
    }
}

void UiSystem::follow(Vector2 pixels) {
    ScrollView* view = dragged.get();
    if (!view) {
        return;
    }
    // The distance must exceed the threshold: a move of (6, 8) is exactly 10 and still a click,
    // while (8, 8) is about 11.3 and drags. Letting go of the control here keeps the release from
    // clicking it.
    if (!dragging && (pixels - pressPosition).length() > dragThreshold) {
        dragging = true;
        letGo();
        view->beginDrag(pressPosition);
    }
    if (dragging) {
        view->drag(pixels);
    }
}

void UiSystem::letGo() {
    if (Selectable* control = pressed.get()) {
        control->held = false;
    }
    pressed.reset();
}

void UiSystem::release(Vector2 pixels) {
    tracking = false;
    if (dragging) {
        dragging = false;
        if (ScrollView* view = dragged.get()) {
            view->endDrag();
        }
        return;
    }
    // Fetched before letGo, which clears pressed.
    Selectable* control = pressed.get();
    const Graphic* under = raycast(pixels);
    // The release may land on a different graphic from the press, as long as it lies on or below
    // the control's object.
    const bool clicked = control && under && isWithin(under->gameObject(), control->gameObject());
    letGo();
    if (clicked) {
        if (control->interactable()) {
            controlClicked.invoke();
        }
        control->click();
    }
}
