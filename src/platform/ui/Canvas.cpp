/*
 * Fits a tree of interface objects to the screen. The canvas on the topmost object does the work:
 * layout scales and centres it, resolves its own rectangle, runs the layout listeners and then
 * places the children from parent to child. It finally records the screen size, which
 * isLaidOutForScreen compares with the present one. Canvases further down leave layout to the
 * root.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutPassListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace {

// Visits an object before its children; an inactive or destroyed one cuts off its whole subtree.
void runListeners(GameObject& object) {
    if (!object.activeSelf() || object.isDestroyed()) {
        return;
    }
    // Few objects have a listener: the remembered lookup answers for the rest.
    if (object.getComponent<LayoutPassListener>()) {
        // Looks through all components because an object may carry several listeners, while
        // getComponent yields one. Those not yet started or not enabled are passed over.
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Component& component = object.component(i);
            auto* listener = dynamic_cast<LayoutPassListener*>(&component);
            if (listener && component.hasStarted() && component.isActiveAndEnabled()) {
                listener->onLayoutPass();
            }
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        runListeners(object.child(i));
    }
}

// Places the children of object, whose own rectangle is area (empty when it has none), and
// their children in turn: each rectangle is worked out once, from its parent's.
void resolveChildren(GameObject& object, const Rect& area) {
    // The grid goes first so that what it arranges is in place when the loop resolves the
    // children.
    if (const auto* grid = object.getComponent<GridLayout>(); grid && grid->isActiveAndEnabled()) {
        if (const auto* own = object.getComponent<RectTransform>()) {
            grid->arrange(*own);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        // Hidden objects are placed by the first pass after they show.
        if (child.isDestroyed() || !child.activeSelf()) {
            continue;
        }
        auto* rect = child.getComponent<RectTransform>();
        resolveChildren(child, rect ? rect->resolveIn(area) : Rect{});
    }
    // Left until the children are resolved, so the clamping works with this pass's rectangles.
    if (auto* scroll = object.getComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled()) {
        scroll->clampContent();
    }
}

} // namespace

void Canvas::awake() {
    auto* rect = gameObject().getComponent<RectTransform>();
    (rect ? *rect : gameObject().addComponent<RectTransform>()).canvas = this;
}

bool Canvas::isRootCanvas() const { return gameObject().parent() == nullptr; }

float Canvas::scaleFactorFor(Vector2 screenPixels) {
    // The smaller ratio keeps the whole reference area on screen: for a reference of 800 by 600, a
    // screen of 1600 by 900 gives min(2, 1.5) = 1.5.
    const float factor = std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
    // A screen with no width or height would give a scale of 0, so 1 is used instead.
    return factor > 0.0f ? factor : 1.0f;
}

// Gives null when the topmost object has no Canvas, even if one lies between it and object.
Canvas* Canvas::rootCanvasOf(const GameObject& object) {
    const GameObject* top = &object;
    while (top->parent()) {
        top = top->parent();
    }
    return top->getComponent<Canvas>();
}

void Canvas::layout() {
    Canvas* root = rootCanvasOf(gameObject());
    if (root != this) {
        return;
    }
    const Vector2 screen = scene().screenSize();
    const float factor = scaleFactor();
    Transform& placement = transform();
    const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, placement.localPosition().z};
    const Vector3 scale{factor, factor, 1.0f};
    // Writes only on a difference, so a pass over an unchanged screen leaves the transform alone.
    if (placement.localPosition() != centre) {
        placement.setLocalPosition(centre);
    }
    if (placement.localScale() != scale) {
        placement.setLocalScale(scale);
    }
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) {
        return;
    }
    rect->resolve();
    // Runs before the children are placed, so changes a listener makes to them count in this same
    // pass.
    runListeners(gameObject());
    resolveChildren(gameObject(), rect->rect());
    laidOutFor = screen;
}

const Canvas& Canvas::root() const {
    const Canvas* top = rootCanvasOf(gameObject());
    return top ? *top : *this;
}

float Canvas::scaleFactor() const { return scaleFactorFor(scene().screenSize()); }

Rect Canvas::pixelRect() const { return {{0.0f, 0.0f}, scene().screenSize()}; }

// Asks the root because layout records the size there alone; a nested canvas's own laidOutFor is
// not updated.
bool Canvas::isLaidOutForScreen() const { return root().laidOutFor == scene().screenSize(); }
