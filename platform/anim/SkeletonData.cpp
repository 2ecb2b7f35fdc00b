/*
 * Builds the bone, slot, attachment and animation tables that skeletons and clips address by
 * index. The Add methods check names before they store anything, and each new bone or slot gets
 * its position in the vector as its index, so the tables may only grow at the end. Names are
 * resolved through the Find methods, which report a miss by -1 or null, while the Require methods
 * turn a miss into an exception. Bones must be added before their children and slots, and slots
 * before their attachments.
 */
#include "platform/anim/SkeletonData.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {}

// Defined here, where SkeletonClip is a complete type; the header only forward-declares it, and
// the unique_ptr elements need the full type to delete their clips.
SkeletonData::~SkeletonData() = default;

// The user argument is a phrase for the error text that says who asked, such as bone "jaw" or a
// sprite placement.
int SkeletonData::RequireBone(std::string_view name, std::string_view user) const {
    const int index = FindBoneIndex(name);
    if (index < 0) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": " + std::string(user) + " names no bone \"" +
                               std::string(name) + "\"");
    }
    return index;
}

int SkeletonData::RequireSlot(std::string_view name, std::string_view user) const {
    const int index = FindSlotIndex(name);
    if (index < 0) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": " + std::string(user) + " names no slot \"" +
                               std::string(name) + "\"");
    }
    return index;
}

SkeletonData& SkeletonData::AddBone(std::string name, std::string_view parent, const BoneSetup& setup) {
    if (name.empty() || FindBoneIndex(name) >= 0) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": a bone needs a new, non-empty name (\"" +
                               name + "\")");
    }
    // The root keeps -1. For other bones the parent must already be stored, so a parent's index is
    // lower than its child's and a forward walk over bones_ meets parents first. With root at 0, a
    // jaw added next gets index 1 and parent 0.
    int parentIndex = -1;
    if (bones_.empty()) {
        if (!parent.empty()) {
            throw std::logic_error("SkeletonData \"" + name_ +
                                   "\": the first bone is the root and has no parent");
        }
    } else {
        if (parent.empty()) {
            throw std::logic_error("SkeletonData \"" + name_ + "\": bone \"" + name +
                                   "\" needs a parent (only the first bone is a root)");
        }
        parentIndex = RequireBone(parent, "bone \"" + name + "\"");
    }
    // Taken before the push, so it equals the position the bone is about to get. FindBone and the
    // clips use it directly as a subscript.
    const int index = static_cast<int>(bones_.size());
    bones_.push_back({std::move(name), index, parentIndex, setup});
    return *this;
}

SkeletonData& SkeletonData::AddSlot(std::string name, std::string_view bone, std::string attachmentName,
                                    Color color) {
    if (name.empty() || FindSlotIndex(name) >= 0) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": a slot needs a new, non-empty name (\"" +
                               name + "\")");
    }
    const int boneIndex = RequireBone(bone, "slot \"" + name + "\"");
    const int index = static_cast<int>(slots_.size());
    // attachmentName is stored unchecked, because the attachment itself can be added only once the
    // slot exists.
    slots_.push_back({std::move(name), index, boneIndex, std::move(attachmentName), color, {}});
    // Keeps attachments_ parallel to slots_, with one map per slot. AddAttachment subscripts it
    // with a slot index, so leaving this out would index past the end.
    attachments_.emplace_back();
    return *this;
}

SkeletonData& SkeletonData::SetSpritePlacement(std::string_view slot,
                                               const Attachment::Placement& placement) {
    const int index = RequireSlot(slot, "a sprite placement");
    slots_[static_cast<std::size_t>(index)].spritePlacement = placement;
    return *this;
}

SkeletonData& SkeletonData::AddRegion(std::string_view slot, std::string attachmentName,
                                      const std::shared_ptr<Sprite>& sprite,
                                      const Attachment::Placement& placement) {
    // Must come first, as the sprite is dereferenced below for its texture and rectangle.
    if (!sprite) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": region \"" + attachmentName +
                               "\" has no sprite");
    }
    // A page of its own: the skeleton's art draws with the renderer's material unless a page says otherwise.
    auto page = std::make_shared<AtlasRegion::Page>();
    page->texture = sprite->texture();
    auto region = std::make_shared<AtlasRegion>(attachmentName, std::move(page), sprite->rect());
    // The region and the attachment share the name, and AddAttachment does the slot and duplicate
    // checks, so a bad slot is reported only after the page and region are built.
    return AddAttachment(slot, Attachment::FromSprite(attachmentName, *sprite, std::move(region), placement));
}

SkeletonData& SkeletonData::AddAttachment(std::string_view slot,
                                          std::shared_ptr<const Attachment> attachment) {
    if (!attachment || attachment->name().empty()) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": an attachment needs a name");
    }
    // The slot is checked after the attachment because the error text reads the attachment's name.
    const int index = RequireSlot(slot, "attachment \"" + attachment->name() + "\"");
    auto& byName = attachments_[static_cast<std::size_t>(index)];
    // A copy is needed because the attachment is moved into the map on the next line, while its
    // name still serves as the key and in the error text.
    const std::string name = attachment->name();
    // emplace leaves an existing entry in place and returns false, so a duplicate name throws
    // without replacing the first attachment.
    if (!byName.emplace(name, std::move(attachment)).second) {
        throw std::logic_error("SkeletonData \"" + name_ + "\": slot \"" + std::string(slot) +
                               "\" already has an attachment \"" + name + "\"");
    }
    return *this;
}

SkeletonClip& SkeletonData::AddAnimation(std::string name, float duration) {
    if (name.empty() || FindAnimation(name) != nullptr) {
        throw std::logic_error("SkeletonData \"" + name_ +
                               "\": an animation needs a new, non-empty name (\"" + name + "\")");
    }
    // Each clip is allocated on its own, so the returned reference stays good when animations_
    // grows. The clip keeps a pointer to this object, which is why the data must not be copied or
    // moved. If the clip's constructor throws over the duration, nothing is added.
    animations_.push_back(std::make_unique<SkeletonClip>(*this, std::move(name), duration));
    return *animations_.back();
}

// The pointer goes into bones_, so adding another bone can invalidate it; the index form stays
// valid. FindSlot has the same limit with slots_.
const SkeletonData::BoneData* SkeletonData::FindBone(std::string_view name) const {
    const int index = FindBoneIndex(name);
    return index >= 0 ? &bones_[static_cast<std::size_t>(index)] : nullptr;
}

// A linear search by name, meant for authoring and setup; the clips keep the resulting index for
// use in playback.
int SkeletonData::FindBoneIndex(std::string_view name) const {
    const auto found =
        std::find_if(bones_.begin(), bones_.end(), [&](const BoneData& b) { return b.name == name; });
    return found != bones_.end() ? found->index : -1;
}

const SkeletonData::SlotData* SkeletonData::FindSlot(std::string_view name) const {
    const int index = FindSlotIndex(name);
    return index >= 0 ? &slots_[static_cast<std::size_t>(index)] : nullptr;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    const auto found =
        std::find_if(slots_.begin(), slots_.end(), [&](const SlotData& s) { return s.name == name; });
    return found != slots_.end() ? found->index : -1;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : animations_) {
        if (animation->name() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

std::shared_ptr<const Attachment> SkeletonData::GetAttachment(int slotIndex, std::string_view name) const {
    // An empty name returns before the lookup, which is how a slot or a clip key asks for nothing
    // to be shown.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(attachments_.size()) || name.empty()) {
        return nullptr;
    }
    const auto& byName = attachments_[static_cast<std::size_t>(slotIndex)];
    // The map's transparent comparator lets the string_view be searched for without building a
    // std::string.
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

}  // namespace platform
