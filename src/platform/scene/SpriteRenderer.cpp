/*
 * Works out how large a sprite is drawn and the upright box it covers in the world, by sending the
 * corners of its pivot-shifted rectangle through the object's world matrix.
 */
#include "platform/scene/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

Vector2 SpriteRenderer::localSize() const {
    if (drawSize_) {
        return *drawSize_;
    }
    if (!sprite_ || sprite_->pixelsPerUnit <= 0.0f) {
        return {};
    }
    return {sprite_->width / sprite_->pixelsPerUnit, sprite_->height / sprite_->pixelsPerUnit};
}

Rect SpriteRenderer::bounds() const {
    const Affine2& world = transform().worldMatrix();
    const Vector2 size = localSize();
    const Vector2 low{-pivot_.x * size.x, -pivot_.y * size.y};
    const Vector2 high = low + size;
    // All four corners go in, because under rotation or mirroring a different one may be the
    // outermost.
    Rect box = Rect::around(world.apply(low));
    box.include(world.apply({high.x, low.y}));
    box.include(world.apply(high));
    box.include(world.apply({low.x, high.y}));
    return box;
}
