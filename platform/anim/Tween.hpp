#pragma once

#include <functional>
#include <memory>

#include "platform/anim/Easing.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class GameObject;

/// Moves, turns or scales an object, or runs a number, over a duration in seconds with an easing; game time
/// by default, real time with ignoreTimeScale. Advanced at frame step 6 by the scene's AnimationSystem.
/// A tween ends with its object: once the object is destroyed it never touches it again, nor calls back.
/// The returned handle may be dropped; the tween runs on.
///
///     Tween::RotateAdd(go, Vector3(0, 0, 90), 2.0f, Ease::Linear, true).OnComplete([] { ... });
class Tween {
  public:
    /// The running tween, owned by the AnimationSystem.
    struct State {
        enum class Kind { Move, MoveLocal, Rotate, Scale, Value };

        Kind kind = Kind::Value;
        Ref<GameObject> target;
        bool hasTarget = false;
        Vector3 from;
        Vector3 to;
        Vector3 applied;  // rotations: the degrees added so far
        float duration = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::Linear;
        bool ignoreTimeScale = false;
        bool done = false;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;

        /// Moves on by this frame's time; true once finished (completed, cancelled or its object gone).
        bool Advance(float gameDt, float realDt);
    };

    Tween() = default;

    /// To a world position.
    static Tween MoveTo(GameObject* target, Vector3 position, float seconds, Ease ease = Ease::Linear,
                        bool ignoreTimeScale = false);
    /// To a position local to the parent.
    static Tween MoveLocalTo(GameObject* target, Vector3 localPosition, float seconds,
                             Ease ease = Ease::Linear, bool ignoreTimeScale = false);
    /// Turns by the Euler degrees on top of the current rotation, around the object's own axes.
    static Tween RotateAdd(GameObject* target, Vector3 degrees, float seconds, Ease ease = Ease::Linear,
                           bool ignoreTimeScale = false);
    /// To a local scale.
    static Tween ScaleTo(GameObject* target, Vector3 scale, float seconds, Ease ease = Ease::Linear,
                         bool ignoreTimeScale = false);
    /// Calls onUpdate each frame with the eased value from `from` to `to`, in the active scene.
    static Tween Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                       Ease ease = Ease::Linear, bool ignoreTimeScale = false);
    /// As above, ended with owner.
    static Tween Value(GameObject* owner, float from, float to, float seconds,
                       std::function<void(float)> onUpdate, Ease ease = Ease::Linear,
                       bool ignoreTimeScale = false);

    /// Ends every tween of the object, without completion callbacks; returns how many.
    static int Cancel(GameObject* target);
    static bool IsTweening(GameObject* target);

    /// Called once, after the final value is written; not after a cancellation or the object's end.
    Tween& OnComplete(std::function<void()> callback);
    /// Ends this tween without its completion callback.
    void Cancel();
    /// True until the tween has finished or was cancelled.
    bool IsActive() const;

  private:
    static Tween Start(std::shared_ptr<State> state, GameObject* owner);

    std::weak_ptr<State> state_;
};

}  // namespace platform
