#include "platform/ui/CanvasLayer.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPainter.h"

CanvasLayer::CanvasLayer(Scene& scene) : scene(scene), texts(FontLibrary::shared()) {}

void CanvasLayer::draw(RenderContext& context) {
    {
        UiPainter painter(context, texts);
        for (Canvas* canvas : scene.ui().canvasesInDrawOrder()) {
            if (!canvas->hasBeenLaidOut()) {
                canvas->layout();
            }
            paint(canvas->gameObject(), painter);
        }
    }
    texts.endFrame();
}

void CanvasLayer::paint(GameObject& object, UiPainter& painter) {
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
    painter.setShade(control && control->isHeld() ? Selectable::heldShade : 1.0f);
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.component(i));
        if (graphic && graphic->isActiveAndEnabled()) {
            graphic->paint(painter);
        }
    }
    painter.setShade(1.0f);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        paint(object.child(i), painter);
    }
    if (clips) {
        painter.popClip();
    }
}
