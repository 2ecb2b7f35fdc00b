#pragma once

#include <functional>
#include <memory>

#include "platform/anim/SkeletonAttachment.hpp"

namespace platform {

class AtlasRegion;
class Material;
class Sprite;
class Texture;

/// Turns sprites into region attachments. Keeps one atlas region (with a page of its own) per sprite texture,
/// made on first use and reused by every attachment cut from that texture, so setting that page's material
/// recolours all of them. The regions live for the process (until Clear).
class SkeletonRegions {
  public:
    using Hook = std::function<void(const std::shared_ptr<AtlasRegion>&)>;

    /// Called with the region every time an attachment is built from a sprite. Set at run time; empty:
    /// nothing.
    inline static Hook onRegionUsed;

    /// The texture's region (shared). material becomes the page's material when the region is made, and is
    /// ignored once it exists. A null texture is a logic error.
    static std::shared_ptr<AtlasRegion> ForTexture(const std::shared_ptr<Texture>& texture,
                                                   std::shared_ptr<Material> material = nullptr);
    /// A region attachment showing the sprite with its pivot on the bone, cut from its texture's region;
    /// calls onRegionUsed with that region. A null sprite is a logic error.
    static std::shared_ptr<const Attachment> ToRegionAttachment(const std::shared_ptr<Sprite>& sprite,
                                                                std::shared_ptr<Material> material = nullptr);
    /// The same, placed on the bone as placement says (a size of 0 takes the sprite's).
    static std::shared_ptr<const Attachment> ToRegionAttachment(const std::shared_ptr<Sprite>& sprite,
                                                                std::shared_ptr<Material> material,
                                                                const Attachment::Placement& placement);

    /// Regions made so far.
    static int regionCount();
    /// Forgets every region (tests, process start); attachments keep the regions they hold.
    static void Clear();
};

}  // namespace platform
