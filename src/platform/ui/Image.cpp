/*
 * Draws sliced only when there is both a sprite and a border; a null sprite goes to drawRect, and
 * without a rectangle nothing is drawn.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

void Image::paint(UiPainter& painter) {
    const RectTransform* rect = rectTransform();
    if (rect && sprite_ && isSliced()) {
        painter.drawSliced(transform().worldMatrix(), rect->rect(), *sprite_, color(), slice_);
    } else if (rect) {
        painter.drawRect(transform().worldMatrix(), rect->rect(), sprite_.get(), color());
    }
}
