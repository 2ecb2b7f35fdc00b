#pragma once

#include <memory>

namespace platform {
class Material;
}

/// Where a skeletal attachment's picture sits on an atlas page. The clothes slots only need the page's
/// material, which decides how every attachment cut from that page draws. Regions are shared: one per
/// texture, reused by every attachment made from it. Stands in until the skeletal runtime brings its own.
struct AtlasRegion {
    struct Page {
        /// The material the page draws with; shared with the clothes slot that set it.
        std::shared_ptr<platform::Material> rendererObject;
    };

    /// Shared with every region cut from the same page.
    std::shared_ptr<Page> page;
};
