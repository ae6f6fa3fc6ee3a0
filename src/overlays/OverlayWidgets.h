#pragma once

#include "platform/Rgba.h"
#include "platform/scene/Ref.h"

#include <string>

class GameObject;

// What the overlays do to their children.
namespace OverlayWidgets {

// Sets the label's text, if the object has a label and the text differs.
void setLabel(const ObjectRef<GameObject>& object, const std::string& text);
// Enables or disables the button and colours its image.
void setButtonState(const ObjectRef<GameObject>& button, bool enabled, Rgba colour);

} // namespace OverlayWidgets
