/*
 * Reads and sets the drawing resources of an atlas region through its shared page, treating a
 * region without a page as having neither material nor texture.
 */
#include "platform/anim/SkeletonAtlasRegion.hpp"

#include <stdexcept>
#include <utility>

#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

AtlasRegion::AtlasRegion(std::string name_, std::shared_ptr<Page> page_, Rect rect_)
    : name(std::move(name_)), page(std::move(page_)), rect(rect_) {}

void AtlasRegion::SetPageMaterial(std::shared_ptr<Material> material) {
    if (!page) {
        throw std::logic_error("AtlasRegion.SetPageMaterial: the region \"" + name + "\" has no page");
    }
    // Written to the page, so attachments already made from its regions pick the material up at
    // their next draw.
    page->rendererObject = std::move(material);
}

Material* AtlasRegion::pageMaterial() const {
    return page ? page->rendererObject.get() : nullptr;
}

Texture* AtlasRegion::texture() const {
    return page ? page->texture.get() : nullptr;
}

}  // namespace platform
