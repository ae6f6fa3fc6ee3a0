/*
 * Small helpers that do nothing when the object, or the component they need, is absent.
 */
#include "overlays/OverlayWidgets.h"

#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace OverlayWidgets {

void setLabel(const ObjectRef<GameObject>& object, const std::string& text) {
    // Comparing first spares the label a new text when a caller sets the same one every frame.
    if (auto* label = object ? object->getComponent<Label>() : nullptr; label && label->text() != text) {
        label->setText(text);
    }
}

void setButtonState(const ObjectRef<GameObject>& button, bool enabled, Rgba colour) {
    GameObject* object = button.get();
    if (!object) {
        return;
    }
    // Button and image are handled separately, so an object with just one of them still gets its
    // part.
    if (auto* control = object->getComponent<Button>()) {
        control->setInteractable(enabled);
    }
    if (auto* image = object->getComponent<Image>()) {
        image->setColor(Color::fromBytes(colour.r, colour.g, colour.b, colour.a));
    }
}

} // namespace OverlayWidgets
