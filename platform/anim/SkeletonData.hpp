#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/engine/Color.hpp"

namespace platform {

class SkeletonClip;
class Sprite;

/// The shared description of a skeleton: bones with their setup pose, slots in draw order with their setup
/// attachment and colour, the region attachments each slot can show, and animations by name. Authored in
/// code, then shared read-only (std::shared_ptr<const SkeletonData>) by every skeleton made from it:
///
///     auto data = std::make_shared<SkeletonData>("shark");
///     data->AddBone("root").AddBone("jaw", "root", {.x = 0.8f, .rotation = -10.0f, .length = 0.4f});
///     data->AddSlot("Jaw", "jaw", "jaw").AddRegion("Jaw", "jaw", jawSprite);
///     data->AddAnimation("eat", 0.5f).AddRotate("jaw", AnimationCurve::Linear(0, 0, 0.5f, 25)).AddEvent(
///         0.1f, "openMouth");
///
/// Authoring mistakes (unknown or repeated names, a bone before its parent) are logic errors.
class SkeletonData {
  public:
    /// A bone's setup pose relative to its parent: world units, degrees counter-clockwise; length along the
    /// bone's x axis (what the ragdoll's collider covers).
    struct BoneSetup {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float length = 0.0f;
    };
    struct BoneData {
        std::string name;
        int index = 0;
        int parent = -1;  ///< -1 for the root
        BoneSetup setup;
    };
    struct SlotData {
        std::string name;
        int index = 0;
        int bone = 0;
        /// Shown in the setup pose; empty shows nothing.
        std::string attachmentName;
        Color color = Color::white();
        /// Where a sprite attached at run time (Skeleton::AttachSprite) sits on the slot's bone; its size
        /// is the sprite's unless given.
        Attachment::Placement spritePlacement;
    };

    explicit SkeletonData(std::string name);
    ~SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const std::string& name() const { return name_; }

    /// The first bone is the root and has no parent; every later one names an earlier bone as its parent.
    SkeletonData& AddBone(std::string name, std::string_view parent, const BoneSetup& setup);
    SkeletonData& AddBone(std::string name, std::string_view parent = {}) {
        return AddBone(std::move(name), parent, BoneSetup());
    }
    /// Slots draw in the order they are added, the first behind the others. attachmentName may name an
    /// attachment added later.
    SkeletonData& AddSlot(std::string name, std::string_view bone, std::string attachmentName = {},
                          Color color = Color::white());
    /// Where sprites attached to the slot at run time go (its pivot on (x, y) of the slot's bone, turned
    /// by rotation degrees): so a picture painted upright stands upright on a bone that points elsewhere.
    SkeletonData& SetSpritePlacement(std::string_view slot, const Attachment::Placement& placement);
    /// A region attachment of the slot showing the sprite (shared), its pivot on (x, y) of the slot's bone.
    SkeletonData& AddRegion(std::string_view slot, std::string attachmentName,
                            const std::shared_ptr<Sprite>& sprite, const Attachment::Placement& placement);
    SkeletonData& AddRegion(std::string_view slot, std::string attachmentName,
                            const std::shared_ptr<Sprite>& sprite) {
        return AddRegion(slot, std::move(attachmentName), sprite, Attachment::Placement());
    }
    /// A ready attachment (shared) under its own name.
    SkeletonData& AddAttachment(std::string_view slot, std::shared_ptr<const Attachment> attachment);
    /// A new animation of duration seconds (>= 0), to be filled through the returned clip, which lives as
    /// long as this data.
    SkeletonClip& AddAnimation(std::string name, float duration);

    const std::vector<BoneData>& bones() const { return bones_; }
    /// In setup draw order.
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<SkeletonClip>>& animations() const { return animations_; }

    /// nullptr / -1 when there is none of that name.
    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const SkeletonClip* FindAnimation(std::string_view name) const;
    /// The slot's attachment of that name, or null (also for an empty name or a slot out of range).
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;

  private:
    int RequireBone(std::string_view name, std::string_view user) const;
    int RequireSlot(std::string_view name, std::string_view user) const;

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    // By slot index, then by name.
    std::vector<std::map<std::string, std::shared_ptr<const Attachment>, std::less<>>> attachments_;
    std::vector<std::unique_ptr<SkeletonClip>> animations_;
};

}  // namespace platform
