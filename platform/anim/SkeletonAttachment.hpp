#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Color.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {

class AtlasRegion;
class Sprite;
class Texture;

/// A region attachment: a rectangle of an atlas page shown on a slot, placed in its bone's space. Immutable
/// once made and shared (std::shared_ptr<const Attachment>) between skeletons, so two skeletons that hold
/// the same attachment show the same picture with the same page material.
class Attachment {
  public:
    /// Placement in bone space, world units and degrees. A zero width or height takes the sprite's.
    struct Placement {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        Color color = Color::white();
    };

    /// Shows uv (0..1 of the page's texture) as a width x height rectangle centred on (x, y). The region
    /// must have a page with a texture (else a logic error).
    Attachment(std::string name, std::shared_ptr<AtlasRegion> region, Rect uv, const Placement& placement);

    /// Shows the sprite's picture with its pivot on (x, y), at the sprite's size unless the placement gives
    /// one. The region is the page the picture is drawn from (the sprite's texture).
    static std::shared_ptr<Attachment> FromSprite(std::string name, const Sprite& sprite,
                                                  std::shared_ptr<AtlasRegion> region, Placement placement);
    static std::shared_ptr<Attachment> FromSprite(std::string name, const Sprite& sprite,
                                                  std::shared_ptr<AtlasRegion> region) {
        return FromSprite(std::move(name), sprite, std::move(region), Placement());
    }

    const std::string& name() const { return name_; }
    /// Shared with every attachment cut from it.
    const std::shared_ptr<AtlasRegion>& region() const { return region_; }
    /// The page's texture.
    Texture* texture() const;
    /// Texture coordinates of the picture (v up).
    Rect uv() const { return uv_; }
    const Placement& placement() const { return placement_; }
    Color color() const { return placement_.color; }
    /// Corners in bone space: bottom-left, bottom-right, top-right, top-left of the picture.
    const std::array<Vector2, 4>& corners() const { return corners_; }

  private:
    void ComputeCorners(Vector2 pivotShift);

    std::string name_;
    std::shared_ptr<AtlasRegion> region_;
    Rect uv_;
    Placement placement_;
    std::array<Vector2, 4> corners_{};
};

}  // namespace platform
