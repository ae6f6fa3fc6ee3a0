#pragma once

#include "platform/Sprite.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Renderer.h"

#include <memory>
#include <optional>

// Shows a sprite, tinted, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) {
        sprite_ = std::move(sprite);
        changed();
    }
    Color color() const { return color_; }
    void setColor(Color color) {
        color_ = color;
        changed();
    }
    // The point of the sprite that sits on the object's position, 0 to 1 from the lower left.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) {
        pivot_ = pivot;
        changed();
    }

    // Draws the sprite stretched to size (world units at scale 1) whatever its pixels, so that
    // the object's shape does not depend on the artwork; none draws it at its own size.
    const std::optional<Vector2>& drawSize() const { return drawSize_; }
    void setDrawSize(std::optional<Vector2> size) {
        drawSize_ = size;
        changed();
    }

    // The drawn size in world units at scale 1: the draw size if set, else the sprite's own
    // size, zero without a sprite.
    Vector2 localSize() const;
    // The transformed rectangle of the drawn size; a point at the object when that is zero.
    Rect bounds() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_;
    Vector2 pivot_{0.5f, 0.5f};
    std::optional<Vector2> drawSize_;
};
