#pragma once

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Insets.h"

#include <memory>

// A sprite stretched over its object's rectangle and tinted by the colour, or, without a
// sprite, the rectangle filled with the colour. A sliced image keeps the sprite's borders
// (in sprite pixels, drawn as as many canvas units) at their size and stretches the rest, so
// rounded corners stay round at any size.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    // Borders of the sliced mode; none stretches the whole sprite.
    const Insets& slice() const { return slice_; }
    void setSlice(Insets border) { slice_ = border; }
    bool isSliced() const { return slice_ != Insets{}; }

    void paint(UiPainter& painter) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Insets slice_{};
};
