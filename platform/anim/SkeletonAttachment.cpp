/*
 * Turns a placement and an optional sprite pivot into four fixed corners in bone space. The
 * constructor checks the region and centres the rectangle; the sprite path fills in missing sizes
 * first, then works the corners out again around the pivot.
 */
#include "platform/anim/SkeletonAttachment.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

Attachment::Attachment(std::string name, std::shared_ptr<AtlasRegion> region, Rect uv,
                       const Placement& placement)
    : name_(std::move(name)), region_(std::move(region)), uv_(uv), placement_(placement) {
    // Checked once here, which is what lets texture() follow the region and page without testing
    // them.
    if (!region_ || !region_->page || !region_->page->texture) {
        throw std::logic_error("Attachment \"" + name_ + "\" needs a region on a page with a texture");
    }
    ComputeCorners({0.0f, 0.0f});
}

std::shared_ptr<Attachment> Attachment::FromSprite(std::string name, const Sprite& sprite,
                                                   std::shared_ptr<AtlasRegion> region, Placement placement) {
    const Vector2 size = sprite.size();
    // Each side is filled in separately, so a placement can fix the width and still take the
    // sprite's height.
    if (placement.width == 0.0f) {
        placement.width = size.x;
    }
    if (placement.height == 0.0f) {
        placement.height = size.y;
    }
    auto attachment =
        std::make_shared<Attachment>(std::move(name), std::move(region), sprite.uvRect(), placement);
    // The pivot, not the centre, sits on (x, y).
    const Vector2 pivot = sprite.normalizedPivot();
    // With a pivot of (0.5, 0) and a size of 2 by 4, the shift is (0, 2): the bottom edge moves
    // from -2 to 0 and so sits on the placement's y.
    attachment->ComputeCorners({(0.5f - pivot.x) * placement.width, (0.5f - pivot.y) * placement.height});
    return attachment;
}

Texture* Attachment::texture() const {
    return region_->page->texture.get();
}

void Attachment::ComputeCorners(Vector2 pivotShift) {
    const Placement& p = placement_;
    const float halfWidth = p.width * 0.5f;
    const float halfHeight = p.height * 0.5f;
    const float radians = p.rotation * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vector2 local[4] = {{-halfWidth, -halfHeight},
                              {halfWidth, -halfHeight},
                              {halfWidth, halfHeight},
                              {-halfWidth, halfHeight}};
    for (int i = 0; i < 4; ++i) {
        // Shift and scale come before rotation, so scaling follows the picture's own axes. A 2 by
        // 4 rectangle at (10, 0) turned 90 degrees puts its bottom-left corner (-1, -2) at (12,
        // -1).
        const float lx = (local[i].x + pivotShift.x) * p.scaleX;
        const float ly = (local[i].y + pivotShift.y) * p.scaleY;
        corners_[static_cast<std::size_t>(i)] = {p.x + lx * cosine - ly * sine,
                                                 p.y + lx * sine + ly * cosine};
    }
}

}  // namespace platform
