/*
 * Looks up the graphic's rectangle among its object's components on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }
