/*
 * Finds the child, then its button component; if either is missing, the handler is dropped without
 * any report.
 */
#include "overlays/OverlayButtons.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void wireOverlayButton(GameObject& root, const char* path, std::function<void()> handler) {
    GameObject* child = root.find(path);
    if (auto* button = child ? child->getComponent<Button>() : nullptr) {
        button->setOnlyListener(std::move(handler));
    }
}
