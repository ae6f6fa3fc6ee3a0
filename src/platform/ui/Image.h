#pragma once

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

// A sprite stretched over its object's rectangle and tinted by the colour, or, without a
// sprite, the rectangle filled with the colour.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    void paint(UiPainter& painter) override;

private:
    std::shared_ptr<const Sprite> sprite_;
};
