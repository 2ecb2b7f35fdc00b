/*
 * Caches one region per texture in a map keyed by the texture's address, and builds sprite
 * attachments on top of it. ToRegionAttachment gets the region from ForTexture, names it if
 * needed, cuts the attachment from it and then reports the region through onRegionUsed. Sprites
 * that share a texture therefore share a region and its page.
 */
#include "platform/anim/SkeletonRegions.hpp"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

namespace platform {
namespace {

// Never destroyed: textures must not be released after the device statics at exit. The pages hold their
// textures, so a key cannot be reused by another texture while it is in the map.
std::map<const Texture*, std::shared_ptr<AtlasRegion>>& Regions() {
    static auto* regions = new std::map<const Texture*, std::shared_ptr<AtlasRegion>>();
    return *regions;
}

}  // namespace

std::shared_ptr<AtlasRegion> SkeletonRegions::ForTexture(const std::shared_ptr<Texture>& texture,
                                                         std::shared_ptr<Material> material) {
    if (!texture) {
        throw std::logic_error("SkeletonRegions.ForTexture: no texture");
    }
    // Indexing inserts a null entry for a new texture; region is a reference into the map, so the
    // assignment below fills that entry.
    std::shared_ptr<AtlasRegion>& region = Regions()[texture.get()];
    if (!region) {
        auto page = std::make_shared<AtlasRegion::Page>();
        page->texture = texture;
        page->rendererObject = std::move(material);
        // The region spans the whole texture: one of 256 by 128 pixels gets Rect(0, 0, 256, 128).
        region = std::make_shared<AtlasRegion>(
            "", std::move(page),
            Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    }
    return region;
}

std::shared_ptr<const Attachment> SkeletonRegions::ToRegionAttachment(const std::shared_ptr<Sprite>& sprite,
                                                                      std::shared_ptr<Material> material) {
    return ToRegionAttachment(sprite, std::move(material), Attachment::Placement());
}

std::shared_ptr<const Attachment> SkeletonRegions::ToRegionAttachment(
    const std::shared_ptr<Sprite>& sprite, std::shared_ptr<Material> material,
    const Attachment::Placement& placement) {
    if (!sprite) {
        throw std::logic_error("SkeletonRegions.ToRegionAttachment: no sprite");
    }
    std::shared_ptr<AtlasRegion> region = ForTexture(sprite->texture(), std::move(material));
    // The region is shared, so once it has a name, later sprites of the same texture leave it
    // unchanged.
    if (region->name.empty()) {
        region->name = sprite->name;
    }
    auto attachment = Attachment::FromSprite(sprite->name, *sprite, region, placement);
    // Runs on each successful call, also when the region existed before, and after the attachment
    // has been built.
    if (onRegionUsed) {
        onRegionUsed(region);
    }
    return attachment;
}

int SkeletonRegions::regionCount() {
    return static_cast<int>(Regions().size());
}

void SkeletonRegions::Clear() {
    Regions().clear();
}

}  // namespace platform
