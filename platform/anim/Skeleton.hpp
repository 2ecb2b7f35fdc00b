#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonBone.hpp"
#include "platform/anim/SkeletonSlot.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class Attachment;
class Material;
class SkeletonData;
class Sprite;

/// The live state of one skeleton made from a SkeletonData: its bones, its slots in draw order and a tint
/// of the whole skeleton. Skeleton space is the space of its owner object; a skeleton with an owner makes
/// one child object per bone under it (the root bone's object becomes the owner's first child), named after
/// the bones. Bones and slots live as long as the skeleton; do not keep their pointers across a rebuild.
class Skeleton {
  public:
    /// One attachment as drawn: world corners (bottom-left, bottom-right, top-right, top-left), the colour
    /// (skeleton tint x slot colour x attachment colour) and the attachment (shared).
    struct Quad {
        std::array<Vector3, 4> corners;
        Color color;
        std::shared_ptr<const Attachment> attachment;
    };

    /// data shared, never null (a logic error). owner: where skeleton space is and the bone objects go;
    /// nullptr for a skeleton without objects, whose skeleton space is world space.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, Transform* owner = nullptr);
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
    /// The owner's transform, or nullptr (none, or destroyed).
    Transform* owner() const { return owner_.Get(); }

    /// In data order: every parent before its children.
    const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
    Bone* rootBone() const { return bones_.front().get(); }
    /// In data order.
    const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }
    /// The order slots draw in, first behind.
    const std::vector<Slot*>& drawOrder() const { return drawOrder_; }

    /// nullptr / -1 when there is none of that name.
    Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;

    /// Bones and slots back to the setup pose.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Slot attachments, colours and the draw order back to the setup pose.
    void SetSlotsToSetupPose();
    /// Works out every bone's placement from the local poses (or from its transform, for bones that follow
    /// theirs) and writes the local poses into the bone objects.
    void UpdateWorldTransform();

    /// Tint of every slot, multiplied with the slot colours.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetColor(float r, float g, float b, float a) { color_ = {r, g, b, a}; }

    /// The named slot's attachment of that name (shared), or null.
    std::shared_ptr<const Attachment> GetAttachment(std::string_view slotName,
                                                    std::string_view attachmentName) const;
    /// Shows the named slot's attachment of that name; "" clears the slot. An unknown slot or attachment
    /// is logged and ignored.
    void SetAttachment(std::string_view slotName, std::string_view attachmentName);
    /// Shows the sprite on the named slot as a region attachment, placed as the slot's data says (see
    /// SkeletonRegions::ToRegionAttachment; material only reaches a region made by this call) and returns it.
    /// An unknown slot is logged and ignored (null); a null sprite is a logic error.
    std::shared_ptr<const Attachment> AttachSprite(std::string_view slotName,
                                                   const std::shared_ptr<Sprite>& sprite,
                                                   std::shared_ptr<Material> material = nullptr);

    /// Appends what the skeleton shows now, in draw order, in world space.
    void CollectQuads(std::vector<Quad>& out) const;
    /// Destroys the bone objects at once (with whatever hangs on them); the bones keep working without.
    void DestroyBoneObjects();

  private:
    void MakeBoneObjects(Transform& owner);

    std::shared_ptr<const SkeletonData> data_;
    Ref<Transform> owner_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> drawOrder_;
    Color color_ = Color::white();
};

}  // namespace platform
