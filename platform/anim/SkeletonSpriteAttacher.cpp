/*
 * Goes through a list of slot and sprite pairs and applies each to the skeleton of the animation
 * beside it, either at Start or on request.
 */
#include "platform/anim/SkeletonSpriteAttacher.hpp"

#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/Log.hpp"

namespace platform {

void SpriteAttacher::Start() {
    if (attachOnStart) {
        Attach();
    }
}

void SpriteAttacher::Attach() {
    const auto* animation = GetComponent<SkeletonAnimation>();
    if (animation == nullptr || !animation->valid()) {
        Log::Warning("SpriteAttacher on \"{}\": no skeleton to attach to", name());
        return;
    }
    Skeleton& skeleton = *animation->skeleton();
    // Entries are applied in list order, so for a repeated slot the later entry is applied last.
    for (const Entry& entry : attachments) {
        if (entry.sprite) {
            skeleton.AttachSprite(entry.slot, entry.sprite, material);
        } else {
            skeleton.SetAttachment(entry.slot, "");
        }
    }
}

}  // namespace platform
