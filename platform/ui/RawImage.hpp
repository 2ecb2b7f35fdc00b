#pragma once

#include <memory>

#include "platform/engine/Rect.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {

/// A texture drawn over its rect, showing the part uvRect selects. A uvRect beyond 0..1 repeats the picture
/// when the texture's wrap mode is Repeat (scrolling ropes move uvRect.x).
class RawImage : public Graphic {
  public:
    /// Shared with whoever made it; null draws plain colour.
    std::shared_ptr<Texture> texture;
    /// Texture coordinates, 0..1 from the bottom-left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void PopulateMesh(UIMesh& mesh) override;
    Texture* mainTexture() const override { return texture.get(); }
};

}  // namespace platform
