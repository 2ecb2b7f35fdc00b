#pragma once

#include <memory>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

class Sprite;

/// Simple draws the sprite at its own size; Sliced stretches it to size keeping its borders (9-slice).
enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite at its object's placement, tinted by color; a flip mirrors the picture in place.
class SpriteRenderer : public Renderer {
  public:
    /// Shared; null draws nothing.
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units, for Sliced.
    Vector2 size = Vector2::one();

    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
};

}  // namespace platform
