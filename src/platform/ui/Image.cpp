#include "platform/ui/Image.h"

#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

void Image::paint(UiPainter& painter) {
    if (const RectTransform* rect = rectTransform()) {
        painter.drawRect(transform().worldMatrix(), rect->rect(), sprite_.get(), color());
    }
}
