#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalAlignment.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/VerticalAlignment.h"

#include <optional>
#include <string>

// Rich text in its object's rectangle (see RichText for the markup), in DejaVu Sans at a
// font size in canvas units. Text outside colour tags takes the label's colour; the colour's
// alpha fades every run. The text block is aligned within the rectangle and, when wrapping
// is on, broken at spaces to the rectangle's width; text that does not fit shows beyond it.
class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    HorizontalAlignment horizontalAlignment() const { return horizontal; }
    VerticalAlignment verticalAlignment() const { return vertical; }
    void setAlignment(HorizontalAlignment h, VerticalAlignment v) {
        horizontal = h;
        vertical = v;
    }
    bool wraps() const { return wrap; }
    void setWraps(bool wraps) { wrap = wraps; }

    // Lays the text out now, as it will be drawn, with the scale factor of its canvas.
    const TextLayout& updateLayout();
    // The width, in canvas units, the text takes on one line per markup line, unwrapped.
    float preferredWidth();
    float preferredHeight();
    // Where the laid-out block's upper-left corner sits in the object's local plane.
    Vector2 blockOrigin();

    void paint(UiPainter& painter) override;

private:
    // What the cached layouts were made from.
    struct Inputs {
        std::string text;
        float fontSize;
        Color color;
        HorizontalAlignment alignment;
        std::optional<float> wrapWidth;
        float scaleFactor;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    Inputs currentInputs(bool wrapped) const;
    // The width the text wraps at now, none unwrapped.
    std::optional<float> wrapWidthNow(bool wrapped) const;
    float scaleFactorNow() const;
    // Whether the layout made from made would be made from what the label holds now.
    bool isMadeFromNow(const std::optional<Inputs>& made, bool wrapped) const;
    const TextLayout& cached(std::optional<Inputs>& made, TextLayout& layout, bool wrapped);
    // Where the block sits in the object's local plane.
    Vector2 originOf(const TextLayout& block) const;

    std::string text_;
    float fontSize_ = 36.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = false;
    std::optional<Inputs> madeFrom;
    TextLayout layout_;
    std::optional<Inputs> preferredMadeFrom;
    TextLayout preferred;
};
