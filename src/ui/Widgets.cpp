/*
 * Null-tolerant helpers for labels, buttons and images: the path overloads pass the result of find
 * straight to the pointer overloads, which do the checking.
 */
#include "ui/Widgets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Widgets {

void setLabel(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->getComponent<Label>() : nullptr; label && label->text() != text) {
        label->setText(text);
    }
}

void setLabel(GameObject& root, const char* path, const std::string& text) {
    setLabel(root.find(path), text);
}

void shrinkToWidth(Label& label, float fullSize) {
    // Glyph widths do not scale exactly with the size; a little room keeps the text inside.
    constexpr float room = 0.97f;
    // Full size comes first because the width must be measured at it; measuring at an already
    // reduced size would give the wrong ratio on repeated calls.
    label.setFontSize(fullSize);
    const auto* rect = label.gameObject().getComponent<RectTransform>();
    const float width = label.preferredWidth();
    // A rectangle not laid out yet has no width to fit to.
    if (rect && rect->rect().width() > 0.0f && width > rect->rect().width()) {
        // Scales by available over wanted width: size 40, wanting 200 in a rectangle of 100,
        // becomes 40 * 0.97 * 100 / 200 = 19.4.
        label.setFontSize(fullSize * room * rect->rect().width() / width);
    }
}

void wireButton(GameObject* object, std::function<void()> handler) {
    if (auto* button = object ? object->getComponent<Button>() : nullptr) {
        // Replaces earlier listeners, so wiring the same button again does not make one click run
        // two handlers.
        button->setOnlyListener(std::move(handler));
    }
}

void wireButton(GameObject& root, const char* path, std::function<void()> handler) {
    wireButton(root.find(path), std::move(handler));
}

void tint(GameObject* object, Color colour) {
    if (auto* image = object ? object->getComponent<Image>() : nullptr) {
        image->setColor(colour);
    }
}

void tint(GameObject* object, Rgba colour) {
    tint(object, Color::fromBytes(colour.r, colour.g, colour.b, colour.a));
}

void tint(GameObject& root, const char* path, Color colour) {
    tint(root.find(path), colour);
}

void setButtonState(const ObjectRef<GameObject>& button, bool enabled, Rgba colour) {
    GameObject* object = button.get();
    if (auto* control = object ? object->getComponent<Button>() : nullptr) {
        control->setInteractable(enabled);
    }
    // Outside the check, so an object with an image but no Button is still coloured.
    tint(object, colour);
}

} // namespace Widgets
