/*
 * Poses a 2D bone hierarchy and turns the attachments shown in its slots into world-space quads.
 * The constructor instantiates bones and slots from shared data, optionally mirrors the bones as
 * scene objects under an owner, and computes a first pose. After that, callers change bones or
 * slots, run UpdateWorldTransform to refresh the bone placements in skeleton space, and then
 * CollectQuads, which reads those placements and applies the owner's transform. Bones and slots
 * keep the data's order, so an index found in the data also fits the vectors here.
 */
#include "platform/anim/Skeleton.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/anim/SkeletonRegions.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// The xy plane of a transform as an affine map: p goes to origin + ex p.x + ey p.y. Exact for the 2D
// placements the engine composes (rotation about z, scale, translation).
struct Plane {
    // The unit axes are what UpdateWorldTransform and CollectQuads fall back on when there is no
    // owner transform to read.
    Vector3 origin;
    Vector3 ex{1.0f, 0.0f, 0.0f};
    Vector3 ey{0.0f, 1.0f, 0.0f};

    // Subtracting the mapped origin leaves the images of the two unit axes, with rotation and
    // scale included. A transform at (5, 2) turned 90 degrees with scale 2 gives ex (0, 2) and ey
    // (-2, 0), so Apply sends (1, 0) to (5, 4).
    static Plane Of(const Transform& transform) {
        Plane plane;
        plane.origin = transform.TransformPoint(Vector3::zero());
        plane.ex = transform.TransformPoint(Vector3::right()) - plane.origin;
        plane.ey = transform.TransformPoint(Vector3::up()) - plane.origin;
        return plane;
    }
    Vector3 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
};

}  // namespace

// The order matters: bones before the slots that refer to them, then the scene objects, and the
// pose last, so that it can also be written to those objects. Without an owner no objects are made
// and the skeleton is posed on its own.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, Transform* owner)
    : data_(std::move(data)), owner_(owner) {
    if (!data_ || data_->bones().empty()) {
        throw std::logic_error("Skeleton: the data needs at least a root bone");
    }
    bones_.reserve(data_->bones().size());
    for (const SkeletonData::BoneData& bone : data_->bones()) {
        // The parent is looked up among the bones built so far, so the data must list a parent
        // before its children. MakeBoneObjects and UpdateWorldTransform rely on the same order.
        // Each bone is allocated separately, which keeps these pointers valid when the vector
        // itself is moved.
        Bone* parent = bone.parent >= 0 ? bones_[static_cast<std::size_t>(bone.parent)].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(bone, *this, parent));
    }
    slots_.reserve(data_->slots().size());
    for (const SkeletonData::SlotData& slot : data_->slots()) {
        slots_.push_back(std::make_unique<Slot>(slot, *this, *bones_[static_cast<std::size_t>(slot.bone)]));
        // The draw order starts as slot order; it holds plain pointers to slots that slots_ owns.
        drawOrder_.push_back(slots_.back().get());
    }
    if (owner != nullptr) {
        MakeBoneObjects(*owner);
    }
    UpdateWorldTransform();
}

Skeleton::~Skeleton() = default;

// Gives each bone an object on the owner's layer, nested like the bones themselves. A parent's
// transform is already set when its children ask for it, because parents come first.
void Skeleton::MakeBoneObjects(Transform& owner) {
    GameObject* ownerObject = owner.gameObject();
    for (const auto& bone : bones_) {
        Transform* parent = bone->parent_ != nullptr ? bone->parent_->transform() : &owner;
        GameObject* object = ownerObject->scene()->CreateGameObject(bone->name(), parent);
        object->SetLayer(ownerObject->layer());
        bone->transform_ = object->transform();
    }
    // Scene data and game code find the skeleton's bones as the owner's first child.
    rootBone()->transform()->SetAsFirstSibling();
}

// Destroying the root's object is enough, as the other bones' objects hang beneath it. The
// pointers are then cleared so that none is left to a destroyed transform; a second call finds no
// root transform and destroys nothing. Bones that follow a transform keep their last placement
// from then on.
void Skeleton::DestroyBoneObjects() {
    if (Transform* root = rootBone()->transform()) {
        Object::DestroyImmediate(root->gameObject());
    }
    for (const auto& bone : bones_) {
        bone->transform_ = nullptr;
    }
}

Bone* Skeleton::FindBone(std::string_view name) const {
    const int index = data_->FindBoneIndex(name);
    return index >= 0 ? bones_[static_cast<std::size_t>(index)].get() : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
    const int index = data_->FindSlotIndex(name);
    return index >= 0 ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
}

int Skeleton::FindSlotIndex(std::string_view name) const {
    return data_->FindSlotIndex(name);
}

// Resets the pose values only; CollectQuads goes by the placements of the last
// UpdateWorldTransform, so run that again before drawing.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (const auto& bone : bones_) {
        bone->SetToSetupPose();
    }
}

// The draw order is rebuilt from slots_, which undoes any reordering.
void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.clear();
    for (const auto& slot : slots_) {
        slot->SetToSetupPose();
        drawOrder_.push_back(slot.get());
    }
}

// Runs in one pass, parents before children, and in one of two directions per bone. A bone that
// follows its transform takes its placement from the scene object; any other is computed from its
// own values and its parent's placement, then written to its object. Both fill a_, b_, c_, d_ and
// worldX_, worldY_, so children need not know which way their parent was placed.
void Skeleton::UpdateWorldTransform() {
    bool ownerRead = false;
    Plane owner;
    float inverse[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& bonePointer : bones_) {
        Bone& bone = *bonePointer;
        Transform* transform = bone.transform();
        if (bone.followsTransform_) {
            if (transform == nullptr) {
                continue;  // nothing to follow: it keeps its last placement
            }
            // The owner's plane and its inverse are worked out once per pass, and only if some
            // bone follows a transform.
            if (!ownerRead) {
                ownerRead = true;
                if (const Transform* ownerTransform = owner_.Get()) {
                    owner = Plane::Of(*ownerTransform);
                }
                const float det = owner.ex.x * owner.ey.y - owner.ey.x * owner.ex.y;
                // A flattened owner, say with a scale of 0 on one axis, has no inverse; the
                // identity then stays in place and avoids a division by zero.
                if (std::fabs(det) > 1e-12f) {
                    inverse[0] = owner.ey.y / det;
                    inverse[1] = -owner.ey.x / det;
                    inverse[2] = -owner.ex.y / det;
                    inverse[3] = owner.ex.x / det;
                }
            }
            // World placement is taken back into skeleton space: the owner's origin is subtracted
            // from the position, while the axes are directions and only go through the inverse.
            // With the owner at (10, 0) and scale 2, det is 4 and inverse[0] is 0.5, so an object
            // at (14, 0) gives worldX_ = 2.
            const Plane placed = Plane::Of(*transform);
            const auto toSkeleton = [&](float px, float py) {
                return Vector2(inverse[0] * px + inverse[1] * py, inverse[2] * px + inverse[3] * py);
            };
            const Vector2 origin =
                toSkeleton(placed.origin.x - owner.origin.x, placed.origin.y - owner.origin.y);
            const Vector2 axisX = toSkeleton(placed.ex.x, placed.ex.y);
            const Vector2 axisY = toSkeleton(placed.ey.x, placed.ey.y);
            bone.worldX_ = origin.x;
            bone.worldY_ = origin.y;
            bone.a_ = axisX.x;
            bone.c_ = axisX.y;
            bone.b_ = axisY.x;
            bone.d_ = axisY.y;
            continue;
        }
        // Bits, not ==: -0 and +0 may turn into different quaternions.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(bone.rotation);
        // The sine, cosine and quaternion are kept until the rotation changes. turnRead_ forces
        // the first computation, when turnBits_ does not yet describe a rotation that was read.
        if (!bone.turnRead_ || bits != bone.turnBits_) {
            const float radians = bone.rotation * Mathf::Deg2Rad;
            bone.cosine_ = std::cos(radians);
            bone.sine_ = std::sin(radians);
            bone.turn_ = Quaternion::Euler(0.0f, 0.0f, bone.rotation);
            bone.turnBits_ = bits;
            bone.turnRead_ = true;
        }
        const float cosine = bone.cosine_;
        const float sine = bone.sine_;
        // Rotation times scale: (la, lc) is the bone's x axis and (lb, ld) its y axis. At 90
        // degrees with scaleX 2 and scaleY 1 they come to about (0, 2) and (-1, 0).
        const float la = cosine * bone.scaleX;
        const float lb = -sine * bone.scaleY;
        const float lc = sine * bone.scaleX;
        const float ld = cosine * bone.scaleY;
        // The parent's matrix times the local one, with the bone's position carried through the
        // parent's axes. Under a parent at (5, 0) turned 90 degrees, a bone at x = 3, y = 0 lands
        // at (5, 3).
        if (const Bone* parent = bone.parent_) {
            bone.a_ = parent->a_ * la + parent->b_ * lc;
            bone.b_ = parent->a_ * lb + parent->b_ * ld;
            bone.c_ = parent->c_ * la + parent->d_ * lc;
            bone.d_ = parent->c_ * lb + parent->d_ * ld;
            bone.worldX_ = parent->a_ * bone.x + parent->b_ * bone.y + parent->worldX_;
            bone.worldY_ = parent->c_ * bone.x + parent->d_ * bone.y + parent->worldY_;
        } else {
            bone.a_ = la;
            bone.b_ = lb;
            bone.c_ = lc;
            bone.d_ = ld;
            bone.worldX_ = bone.x;
            bone.worldY_ = bone.y;
        }
        // Local values are written, since the objects are nested like the bones. The z of position
        // and scale is kept, as the pose has none. A child later in the loop that follows its own
        // object thus sees its parent's new pose.
        if (transform != nullptr) {
            transform->localPosition = {bone.x, bone.y, transform->localPosition.z};
            transform->localRotation = bone.turn_;
            transform->localScale = {bone.scaleX, bone.scaleY, transform->localScale.z};
        }
    }
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(std::string_view slotName,
                                                          std::string_view attachmentName) const {
    return data_->GetAttachment(data_->FindSlotIndex(slotName), attachmentName);
}

// An empty name clears the slot, and is tested before the lookup so that it raises no warning. An
// unknown slot or attachment is logged and leaves what is shown unchanged.
void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) {
        Log::Warning("Skeleton \"{}\": no slot \"{}\" to show \"{}\"", data_->name(), slotName,
                     attachmentName);
        return;
    }
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
        return;
    }
    std::shared_ptr<const Attachment> attachment = data_->GetAttachment(slot->data().index, attachmentName);
    if (!attachment) {
        Log::Warning("Skeleton \"{}\": slot \"{}\" has no attachment \"{}\"", data_->name(), slotName,
                     attachmentName);
        return;
    }
    slot->SetAttachment(std::move(attachment));
}

// A null sprite throws, even when the slot is unknown too; an unknown slot alone is logged and
// gives null. Otherwise the returned attachment is the very one now set on the slot.
std::shared_ptr<const Attachment> Skeleton::AttachSprite(std::string_view slotName,
                                                         const std::shared_ptr<Sprite>& sprite,
                                                         std::shared_ptr<Material> material) {
    if (!sprite) {
        throw std::logic_error("Skeleton.AttachSprite: no sprite for slot \"" + std::string(slotName) + "\"");
    }
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) {
        Log::Warning("Skeleton \"{}\": no slot \"{}\" to attach a sprite to", data_->name(), slotName);
        return nullptr;
    }
    std::shared_ptr<const Attachment> attachment =
        SkeletonRegions::ToRegionAttachment(sprite, std::move(material), slot->data().spritePlacement);
    slot->SetAttachment(attachment);
    return attachment;
}

// Appends to out without clearing it, in draw order, so several skeletons can share one list.
// Slots without an attachment add nothing.
void Skeleton::CollectQuads(std::vector<Quad>& out) const {
    Plane space;
    if (const Transform* owner = owner_.Get()) {
        space = Plane::Of(*owner);
    }
    for (const Slot* slot : drawOrder_) {
        const std::shared_ptr<const Attachment>& attachment = slot->attachment();
        if (!attachment) {
            continue;
        }
        const Bone& bone = slot->bone();
        Quad quad;
        for (std::size_t i = 0; i < 4; ++i) {
            // Corners go from bone space to skeleton space and then through the owner's plane to
            // world space; without an owner they keep their skeleton coordinates.
            quad.corners[i] = space.Apply(bone.LocalToSkeleton(attachment->corners()[i]));
        }
        quad.color = color_ * slot->color * attachment->color();
        // The quad shares ownership, so the attachment stays alive even if the slot changes before
        // the quad is used.
        quad.attachment = attachment;
        out.push_back(std::move(quad));
    }
}

}  // namespace platform
