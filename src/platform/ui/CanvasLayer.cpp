/*
 * Walks the scene's canvases in draw order and paints each object tree through one painter per
 * call. A canvas that no layout pass has placed for the current screen is laid out first, then
 * clipped to the masks above it, painted recursively and unclipped again. Clips work as a stack,
 * so a push must be matched by a pop once its subtree is done.
 */
#include "platform/ui/CanvasLayer.h"

#include "platform/render/RenderContext.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include <vector>

CanvasLayer::CanvasLayer(Scene& scene) : scene(scene), texts(FontLibrary::shared()) {}

void CanvasLayer::draw(RenderContext& context) {
    {
        UiPainter painter(context, texts);
        for (Canvas* canvas : scene.ui().canvasesInDrawOrder()) {
            if (!canvas->isLaidOutForScreen()) {
                canvas->layout();
            }
            // paint() starts at the canvas's object and goes down, so masks on its parents have to
            // be applied here. A root canvas has no parent and gets 0 clips.
            const int clips = clipToMasksAbove(canvas->gameObject(), painter);
            paint(canvas->gameObject(), *canvas, painter);
            for (int i = 0; i < clips; ++i) {
                painter.popClip();
            }
        }
    }
    // A fingerprint asks for no text, so the texts of the frame shown must stay.
    if (!context.fingerprint) {
        texts.endFrame();
    }
}

int CanvasLayer::clipToMasksAbove(const GameObject& object, UiPainter& painter) {
    std::vector<const RectTransform*> masks;
    for (const GameObject* above = object.parent(); above; above = above->parent()) {
        const auto* mask = above->getComponent<RectMask>();
        const auto* rect = above->getComponent<RectTransform>();
        if (mask && rect && mask->isActiveAndEnabled()) {
            masks.push_back(rect);
        }
    }
    // The walk up found the innermost mask first; going backwards pushes the outermost one first.
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
        painter.pushClip((*it)->screenRect());
    }
    return static_cast<int>(masks.size());
}

void CanvasLayer::paint(GameObject& object, const Canvas& layer, UiPainter& painter) {
    // The object's own flag is enough inside the walk, as an inactive parent has already ended the
    // recursion.
    if (!object.activeSelf() || object.isDestroyed()) {
        return;
    }
    const auto* mask = object.getComponent<RectMask>();
    const auto* rect = object.getComponent<RectTransform>();
    const bool clips = mask && rect && mask->isActiveAndEnabled();
    if (clips) {
        painter.pushClip(rect->screenRect());
    }
    const auto* control = object.getComponent<Selectable>();
    // The shade covers this object's graphics alone: it goes back to 1 before the children, so a
    // label under a held button keeps its colour.
    painter.setShade(control && control->isHeld() ? Selectable::heldShade : 1.0f);
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.component(i));
        if (graphic && graphic->isActiveAndEnabled()) {
            graphic->paint(painter);
        }
    }
    painter.setShade(1.0f);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        // Skipping such a child leaves its whole subtree out of this layer's order.
        if (!UiSystem::startsOtherLayer(child, layer)) {
            paint(child, layer, painter);
        }
    }
    if (clips) {
        painter.popClip();
    }
}
