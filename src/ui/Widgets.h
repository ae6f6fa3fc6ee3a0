#pragma once

#include "platform/math/Color.h"
#include "platform/Rgba.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

class GameObject;
class Label;

// What the screens do to the objects of their trees. Each takes the object itself or the
// child at a path below a root; a missing object or component is skipped.
namespace Widgets {

// The object's label shows text; it is set only when it shows something else.
void setLabel(GameObject* object, const std::string& text);
void setLabel(GameObject& root, const char* path, const std::string& text);
inline void setLabel(const ObjectRef<GameObject>& object, const std::string& text) {
    setLabel(object.get(), text);
}

// The label at fullSize, or smaller where its text would be wider than its rectangle at it.
void shrinkToWidth(Label& label, float fullSize);

// The object's button calls handler, and nothing else, when clicked.
void wireButton(GameObject* object, std::function<void()> handler);
void wireButton(GameObject& root, const char* path, std::function<void()> handler);
inline void wireButton(const ObjectRef<GameObject>& object, std::function<void()> handler) {
    wireButton(object.get(), std::move(handler));
}

// The object's image takes the colour.
void tint(GameObject* object, Color colour);
void tint(GameObject* object, Rgba colour);
void tint(GameObject& root, const char* path, Color colour);

// Enables or disables the object's button and tints its image.
void setButtonState(const ObjectRef<GameObject>& button, bool enabled, Rgba colour);

} // namespace Widgets
