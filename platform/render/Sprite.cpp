/*
 * Checks a texture region once at construction, so the getters can divide by its scale without
 * testing again; the whole-texture factory ends in the same constructor.
 */
#include "platform/render/Sprite.hpp"

#include <stdexcept>

#include "platform/render/Texture.hpp"

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      normalizedPivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
    // Tests the member, because the parameter has already been moved from.
    if (!texture_) {
        throw std::logic_error("Sprite: a sprite needs a texture");
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
        rect.xMax() > static_cast<float>(texture_->width()) ||
        rect.yMax() > static_cast<float>(texture_->height())) {
        throw std::logic_error("Sprite: the rect must lie inside its texture");
    }
    // The negated comparison rejects NaN as well as zero and negatives; size() divides by this
    // value.
    if (!(pixelsPerUnit > 0.0f)) {
        throw std::logic_error("Sprite: pixels per unit must be positive");
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    // Needed before the constructor's own check, since the texture's size is read on the way
    // there.
    if (!texture) {
        throw std::logic_error("Sprite: a sprite needs a texture");
    }
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

// A 128 x 64 rect at (64, 32) in a 256 x 128 texture gives (0.25, 0.25, 0.5, 0.5).
Rect Sprite::uvRect() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace platform
