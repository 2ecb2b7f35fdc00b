#pragma once

#include <memory>
#include <string>

#include "platform/engine/Rect.hpp"

namespace platform {

class Material;
class Texture;

/// Where an attachment's picture lies on an atlas page. The page says how every region cut from it draws:
/// its texture, and the material it draws with (rendererObject; none means the skeleton renderer's own).
/// Regions and pages are shared assets (std::shared_ptr) between attachments and skeletons.
class AtlasRegion {
  public:
    struct Page {
        /// Shared with the sprites cut from it.
        std::shared_ptr<Texture> texture;
        /// Shared with whoever set it; null draws with the skeleton renderer's material.
        std::shared_ptr<Material> rendererObject;
    };

    AtlasRegion() = default;
    /// rect: pixels of the page's texture from its bottom-left corner.
    AtlasRegion(std::string name, std::shared_ptr<Page> page, Rect rect);

    /// Makes every region of this page draw with the material (null: the renderer's). No page: a logic error.
    void SetPageMaterial(std::shared_ptr<Material> material);
    /// The page's material, or null.
    Material* pageMaterial() const;
    /// The page's texture, or null.
    Texture* texture() const;

    std::string name;
    /// Shared with every region cut from the same page.
    std::shared_ptr<Page> page;
    /// Pixels of the page's texture, from its bottom-left corner.
    Rect rect;
};

}  // namespace platform
