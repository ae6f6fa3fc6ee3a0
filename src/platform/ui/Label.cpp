#include "platform/ui/Label.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiPainter.h"

Label::Inputs Label::currentInputs(bool wrapped) const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    const RectTransform* rect = rectTransform();
    std::optional<float> wrapWidth;
    if (wrapped && rect) {
        wrapWidth = rect->rect().width();
    }
    return {text_, fontSize_, color(), horizontal, wrapWidth, canvas ? canvas->scaleFactor() : 1.0f};
}

const TextLayout& Label::cached(std::optional<Inputs>& made, TextLayout& layout, const Inputs& inputs) {
    if (made != inputs) {
        const TextLayout::Settings settings{inputs.fontSize, inputs.scaleFactor, inputs.alignment, inputs.wrapWidth};
        // The label's alpha is applied to every run when drawing.
        const Color base{inputs.color.r, inputs.color.g, inputs.color.b, 1.0f};
        layout = TextLayout::build(RichText::parse(inputs.text, base), settings, FontLibrary::shared());
        made = inputs;
    }
    return layout;
}

const TextLayout& Label::updateLayout() { return cached(madeFrom, layout_, currentInputs(wrap)); }

float Label::preferredWidth() { return cached(preferredMadeFrom, preferred, currentInputs(false)).width(); }

float Label::preferredHeight() { return updateLayout().height(); }

Vector2 Label::blockOrigin() {
    const TextLayout& block = updateLayout();
    const RectTransform* rect = rectTransform();
    const Rect area = rect ? rect->rect() : Rect{};
    float x = area.min.x;
    if (horizontal == HorizontalAlignment::Center) {
        x = area.center().x - block.width() * 0.5f;
    } else if (horizontal == HorizontalAlignment::Right) {
        x = area.max.x - block.width();
    }
    float y = area.max.y;
    if (vertical == VerticalAlignment::Middle) {
        y = area.center().y + block.height() * 0.5f;
    } else if (vertical == VerticalAlignment::Bottom) {
        y = area.min.y + block.height();
    }
    return {x, y};
}

void Label::paint(UiPainter& painter) {
    const Vector2 origin = blockOrigin();
    const TextLayout& block = updateLayout();
    const float alpha = color().a;
    const float unitsPerPixel = 1.0f / (madeFrom ? madeFrom->scaleFactor : 1.0f);
    for (const PlacedRun& placed : block.runs()) {
        Color shade = placed.run.color;
        shade.a *= alpha;
        const Vector2 topLeft{origin.x + placed.topLeft.x, origin.y - placed.topLeft.y};
        painter.drawText(transform().worldMatrix(), topLeft, placed.run.text, block.pixelSize(), unitsPerPixel, shade);
    }
}
