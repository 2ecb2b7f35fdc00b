/*
 * Builds a skeleton and its animation state as a pair from shared data, then drives both: time
 * advances, the pose is applied, bone placements are worked out, and hooks are raised last. While
 * there is no state, the requested name waits in pendingName_ and starts when Initialize builds
 * one. Bounds and drawing both gather the posed quads into the shared quads_ buffer, so neither
 * keeps results there between calls.
 */
#include "platform/anim/SkeletonAnimation.hpp"

#include <algorithm>
#include <utility>

#include "platform/anim/SkeletonAnimationSystem.hpp"
#include "platform/anim/SkeletonAtlasRegion.hpp"
#include "platform/anim/SkeletonAttachment.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/RenderContext.hpp"

namespace platform {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid() && !overwrite) {
        return;
    }
    // Read before the state is reset, because the running name lives in its track 0 entry. If
    // there is no data, the name goes back to pendingName_ for a later build.
    std::string name = valid() ? AnimationName() : std::move(pendingName_);
    pendingName_.clear();
    // Destroying the state marks its current entries as ended, so an Advance loop that is still
    // running skips their remaining events.
    state_.reset();
    if (skeleton_) {
        skeleton_->DestroyBoneObjects();
        skeleton_.reset();
    }
    if (!data_) {
        pendingName_ = std::move(name);
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_, transform());
    state_ = std::make_unique<SkeletonAnimationState>(data_);
    if (!name.empty()) {
        state_->SetAnimation(0, name, loop);
    }
}

std::string SkeletonAnimation::AnimationName() const {
    if (!state_) {
        return pendingName_;
    }
    const std::shared_ptr<SkeletonTrackEntry> entry = state_->GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    if (!state_) {
        pendingName_ = name;
        return;
    }
    // A finished animation stays current on its track, so asking for its name again does not
    // replay it.
    if (name == AnimationName()) {
        return;
    }
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    state_->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Advance(float seconds) {
    if (!valid()) {
        return;
    }
    state_->Update(std::max(0.0f, seconds) * std::max(0.0f, timeScale));
    std::vector<SkeletonAnimationState::Fired> fired;
    state_->Apply(*skeleton_, fired);
    skeleton_->UpdateWorldTransform();

    // Handlers may set animations, rebuild this skeleton or destroy the object.
    const Ref<SkeletonAnimation> self(this);
    for (SkeletonAnimationState::Fired& item : fired) {
        if (self.Get() == nullptr) {
            return;
        }
        // An earlier handler may have replaced or cleared this entry; its leftover events are
        // dropped.
        if (item.entry->ended()) {
            continue;
        }
        if (item.event.kind == SkeletonEvent::Kind::Complete) {
            item.entry->complete.Invoke(*item.entry);
            if (self.Get() == nullptr) {
                return;
            }
        }
        // Read again for each event, since the complete hook may have removed or rebuilt the
        // state.
        if (state_) {
            state_->event.Invoke(item.event);
        }
    }
}

void SkeletonAnimation::Awake() {
    SkeletonAnimationSystem::Of(*gameObject()->scene()).Register(*this);
}

Bounds SkeletonAnimation::bounds() const {
    if (!valid()) {
        return Renderer::bounds();
    }
    quads_.clear();
    skeleton_->CollectQuads(quads_);
    if (quads_.empty()) {
        return Renderer::bounds();
    }
    // Starting from a real corner keeps the world origin out of the box.
    Bounds box(quads_.front().corners[0], Vector3::zero());
    for (const Skeleton::Quad& quad : quads_) {
        for (const Vector3& corner : quad.corners) {
            box.Encapsulate(corner);
        }
    }
    quads_.clear();
    return box;
}

void SkeletonAnimation::Draw(RenderContext& context) {
    if (!valid()) {
        return;
    }
    quads_.clear();
    skeleton_->CollectQuads(quads_);
    const Material& ownMaterial = drawMaterial();
    for (const Skeleton::Quad& quad : quads_) {
        const Attachment& attachment = *quad.attachment;
        const Material* pageMaterial = attachment.region()->pageMaterial();
        context.DrawQuad(quad.corners, attachment.uv(), quad.color,
                         pageMaterial != nullptr ? *pageMaterial : ownMaterial, attachment.texture());
    }
    // Emptying the buffer releases the shared attachments held by the quads.
    quads_.clear();
}

}  // namespace platform
