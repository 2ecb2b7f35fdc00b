#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimationState.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

class SkeletonData;

/// Plays a skeleton on its object and draws it. Setting the skeleton data builds the skeleton at once: one
/// child object per bone (see Skeleton), so a template can hang colliders and effects on bones right after.
/// The skeleton's state plays animations by track; AnimationName is the shortcut the game uses on track 0.
/// Advanced at frame step 6 by the scene's SkeletonAnimationSystem (game or real time, as updateMode says):
/// the tracks advance, the skeleton is posed and its bone objects placed, then the entries' hooks and the
/// state's event are raised in order. Draws every slot's attachment as a textured quad in draw order,
/// tinted by slot colour x skeleton colour, with the attachment page's material when it has one, else this
/// renderer's. Disabling the component hides and pauses it.
class SkeletonAnimation : public Renderer {
  public:
    /// Whether AnimationName starts its animations looping.
    bool loop = false;
    /// Multiplies the clock Advance is given; values below 0 count as 0.
    float timeScale = 1.0f;
    /// The clock the SkeletonAnimationSystem gives Advance.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Shares the data and builds the skeleton and state anew from it (null: none). The name set before
    /// there was data starts now.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    /// Builds the skeleton and state from the data, throwing the old ones (and their bone objects) away;
    /// without overwrite nothing happens when they exist. The animation on track 0 starts again.
    void Initialize(bool overwrite);
    /// True while there is a skeleton.
    bool valid() const { return skeleton_ != nullptr; }
    /// nullptr without data.
    Skeleton* skeleton() const { return skeleton_.get(); }
    /// nullptr without data.
    SkeletonAnimationState* state() const { return state_.get(); }

    /// The animation on track 0 ("" for none).
    std::string AnimationName() const;
    /// A different name starts that animation on track 0 from its start (looping as `loop` says), the same
    /// name again changes nothing, an empty name clears the track. An unknown name is logged and ignored.
    void SetAnimationName(std::string_view name);

    /// Advances by seconds of this component's clock (see above). Called by the SkeletonAnimationSystem;
    /// tests may call it directly.
    void Advance(float seconds);

    /// Registers with the scene's SkeletonAnimationSystem.
    void Awake() override;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<SkeletonAnimationState> state_;
    std::string pendingName_;
    mutable std::vector<Skeleton::Quad> quads_;
};

}  // namespace platform
