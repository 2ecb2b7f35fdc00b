#pragma once

#include <memory>
#include <string>

#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Vector4.hpp"

namespace platform {

class Texture;

/// A region of a texture drawn as a picture in the world: world size = region size / pixelsPerUnit,
/// placed by its pivot. Borders (left, bottom, right, top, in pixels) mark the edges that keep their size
/// when the sprite is drawn sliced (9-slice). Shared asset (std::shared_ptr); shares its texture.
class Sprite {
  public:
    /// rect: pixels of the texture from its bottom-left corner; pivot: 0..1 within the rect (0.5 centre).
    /// Throws std::logic_error for a null texture or a rect outside it.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, Vector4 border = {});

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {}) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    }
    /// The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Pixels of the texture, from its bottom-left corner.
    const Rect& rect() const { return rect_; }
    /// The region in texture coordinates (0..1, v up).
    Rect uvRect() const;
    /// Pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return normalizedPivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Left, bottom, right, top, in pixels.
    Vector4 border() const { return border_; }
    /// World units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

    std::string name;

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 normalizedPivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace platform
