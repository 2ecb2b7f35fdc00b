#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"

namespace platform {

class Material;
class Sprite;

/// Puts sprites on named slots of the skeleton of the SkeletonAnimation on its object, as region attachments
/// (Skeleton::AttachSprite): at Start when attachOnStart, otherwise when Attach is called.
class SpriteAttacher : public Component {
  public:
    struct Entry {
        std::string slot;
        /// Shared.
        std::shared_ptr<Sprite> sprite;
    };

    /// Scene data: which sprite goes on which slot, attached in this order.
    std::vector<Entry> attachments;
    /// Shared; the page material of regions this attacher makes (null: the renderer's material).
    std::shared_ptr<Material> material;
    bool attachOnStart = false;

    /// Attaches every entry; without a skeleton it logs and does nothing, an unknown slot is logged and
    /// skipped, an entry without a sprite clears its slot.
    void Attach();

    void Start() override;
};

}  // namespace platform
