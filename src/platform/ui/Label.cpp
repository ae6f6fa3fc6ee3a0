/*
 * Keeps two layouts of the text, one as drawn and one unwrapped for preferredWidth(), and rebuilds
 * either only when something it was made from has changed. Measuring and painting go through
 * cached(), which compares the current inputs on each call. The setters therefore mark nothing,
 * and a new scale factor is picked up at the next use.
 */
#include "platform/ui/Label.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiPainter.h"

std::optional<float> Label::wrapWidthNow(bool wrapped) const {
    const RectTransform* rect = rectTransform();
    // Unwrapped text leaves the width out of its inputs, so resizing the rectangle does not force
    // a new layout.
    return wrapped && rect ? std::optional<float>(rect->rect().width()) : std::nullopt;
}

float Label::scaleFactorNow() const {
    const Canvas* canvas = Canvas::rootCanvasOf(gameObject());
    // A label under no canvas is laid out at one pixel per unit.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

Label::Inputs Label::currentInputs(bool wrapped) const {
    return {text_, fontSize_, color(), horizontal, wrapWidthNow(wrapped), scaleFactorNow()};
}

bool Label::isMadeFromNow(const std::optional<Inputs>& made, bool wrapped) const {
    // Each field of Inputs has to be compared here; one left out would let a stale layout pass as
    // current.
    return made && made->text == text_ && made->fontSize == fontSize_ && made->color == color() &&
           made->alignment == horizontal && made->wrapWidth == wrapWidthNow(wrapped) &&
           made->scaleFactor == scaleFactorNow();
}

const TextLayout& Label::cached(std::optional<Inputs>& made, TextLayout& layout, bool wrapped) {
    // Compared in place, so that an unchanged label copies nothing.
    if (!isMadeFromNow(made, wrapped)) {
        const Inputs inputs = currentInputs(wrapped);
        const TextLayout::Settings settings{inputs.fontSize, inputs.scaleFactor, inputs.alignment, inputs.wrapWidth};
        // The label's alpha is applied to every run when drawing.
        const Color base{inputs.color.r, inputs.color.g, inputs.color.b, 1.0f};
        layout = TextLayout::build(RichText::parse(inputs.text, base), settings, FontLibrary::shared());
        made = inputs;
    }
    return layout;
}

const TextLayout& Label::updateLayout() { return cached(madeFrom, layout_, wrap); }

// The separate cache lets a wrapped label be measured and drawn in turn without each call throwing
// away the other's layout.
float Label::preferredWidth() { return cached(preferredMadeFrom, preferred, false).width(); }

float Label::preferredHeight() { return updateLayout().height(); }

Vector2 Label::blockOrigin() { return originOf(updateLayout()); }

Vector2 Label::originOf(const TextLayout& block) const {
    const RectTransform* rect = rectTransform();
    const Rect area = rect ? rect->rect() : Rect{};
    float x = area.min.x;
    if (horizontal == HorizontalAlignment::Center) {
        x = area.center().x - block.width() * 0.5f;
    } else if (horizontal == HorizontalAlignment::Right) {
        x = area.max.x - block.width();
    }
    // The origin is the block's top edge and local y points up: in a rectangle from -50 to 50, a
    // block 40 high in the middle starts at 0 + 20 = 20 and ends at -20.
    float y = area.max.y;
    if (vertical == VerticalAlignment::Middle) {
        y = area.center().y + block.height() * 0.5f;
    } else if (vertical == VerticalAlignment::Bottom) {
        y = area.min.y + block.height();
    }
    return {x, y};
}

void Label::paint(UiPainter& painter) {
    const TextLayout& block = updateLayout();
    const Vector2 origin = originOf(block);
    const float alpha = color().a;
    // Text is laid out for screen pixels but placed in canvas units: at a scale factor of 2, one
    // text pixel covers 0.5 units. updateLayout() has just filled madeFrom with the factor used.
    const float unitsPerPixel = 1.0f / (madeFrom ? madeFrom->scaleFactor : 1.0f);
    for (const PlacedRun& placed : block.runs()) {
        Color shade = placed.run.color;
        shade.a *= alpha;
        // A run's offset is measured downwards from the block's top, so it is subtracted.
        const Vector2 topLeft{origin.x + placed.topLeft.x, origin.y - placed.topLeft.y};
        painter.drawText(transform().worldMatrix(), topLeft, placed.run.text, block.pixelSize(), unitsPerPixel, shade);
    }
}
