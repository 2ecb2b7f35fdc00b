/*
 * Creates tweens and advances them frame by frame. The factories check their arguments, record
 * start and end values in a shared State and pass it through Start to the scene's AnimationSystem;
 * the returned handle holds only a weak pointer to it. Advance adds the frame's time, eases the
 * progress, writes the value and reports when the tween is over. Cancelling a handle just sets the
 * done flag that Advance checks.
 */
#include "platform/anim/Tween.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {

namespace {

std::shared_ptr<Tween::State> Make(Tween::State::Kind kind, GameObject* target, float seconds, Ease ease,
                                   bool ignoreTimeScale) {
    // Written as a negated comparison so that NaN is rejected too; zero is allowed and finishes on
    // the first Advance.
    if (!(seconds >= 0.0f)) {
        throw std::logic_error("Tween: the duration must not be negative");
    }
    auto state = std::make_shared<Tween::State>();
    state->kind = kind;
    state->target = target;
    // Remembered separately, since a null target alone could not tell a tween that never had an
    // object from one whose object was destroyed.
    state->hasTarget = target != nullptr;
    state->duration = seconds;
    state->ease = ease;
    state->ignoreTimeScale = ignoreTimeScale;
    return state;
}

GameObject* Required(GameObject* target) {
    if (target == nullptr) {
        throw std::logic_error("Tween: no object to tween");
    }
    return target;
}

}  // namespace

bool Tween::State::Advance(float gameDt, float realDt) {
    if (done) {
        return true;
    }
    GameObject* object = target.Get();
    if (hasTarget && object == nullptr) {
        done = true;
        return true;
    }
    elapsed += std::max(0.0f, ignoreTimeScale ? realDt : gameDt);
    const bool finished = elapsed >= duration;
    // The last step uses exactly 1, so the end value is reached even when a frame overshoots. It
    // also avoids 0 / 0 for a zero duration.
    const float eased = finished ? 1.0f : Easing::Evaluate(ease, elapsed / duration);
    switch (kind) {
        case Kind::Move:
            object->transform()->SetPosition(Vector3::LerpUnclamped(from, to, eased));
            break;
        case Kind::MoveLocal:
            object->transform()->localPosition = Vector3::LerpUnclamped(from, to, eased);
            break;
        case Kind::Scale:
            object->transform()->localScale = Vector3::LerpUnclamped(from, to, eased);
            break;
        case Kind::Rotate: {
            // Adds only this frame's share, so other rotations made meanwhile are kept.
            const Vector3 now = to * eased;
            // A linear turn of 90 degrees over 2 seconds, advanced by 0.5, has now at 22.5, then
            // 45, and adds 22.5 each time.
            const Vector3 step = now - applied;
            applied = now;
            Transform* transform = object->transform();
            transform->localRotation = transform->localRotation * Quaternion::Euler(step);
            break;
        }
        case Kind::Value:
            if (onUpdate) {
                onUpdate(from.x + (to.x - from.x) * eased);
            }
            break;
    }
    // onUpdate may cancel this very tween; it then ends here, even on its last frame, without
    // calling onComplete.
    if (done || !finished) {
        return done;  // done here: cancelled from inside the update
    }
    // Set before the callback, so IsActive is already false inside it.
    done = true;
    if (hasTarget && !target) {
        return true;  // the update destroyed its own object
    }
    if (onComplete) {
        // Moved out first, so the running function stays intact if the callback sets a new
        // onComplete through the handle.
        const std::function<void()> callback = std::move(onComplete);
        callback();
    }
    return true;
}

Tween Tween::Start(std::shared_ptr<State> state, GameObject* owner) {
    // A tween without an owner belongs to the scene that is active at this moment.
    Scene& scene = owner != nullptr ? *owner->scene() : SceneManager::GetActiveScene();
    Tween handle;
    // The handle must take its weak pointer before state is moved away in the next call.
    handle.state_ = state;
    AnimationSystem::Of(scene).AddTween(std::move(state));
    return handle;
}

Tween Tween::MoveTo(GameObject* target, Vector3 position, float seconds, Ease ease, bool ignoreTimeScale) {
    auto state = Make(State::Kind::Move, Required(target), seconds, ease, ignoreTimeScale);
    // The start is taken when the tween is created, not on its first frame; Required has already
    // thrown for a null target.
    state->from = target->transform()->position();
    state->to = position;
    return Start(std::move(state), target);
}

Tween Tween::MoveLocalTo(GameObject* target, Vector3 localPosition, float seconds, Ease ease,
                         bool ignoreTimeScale) {
    auto state = Make(State::Kind::MoveLocal, Required(target), seconds, ease, ignoreTimeScale);
    state->from = target->transform()->localPosition;
    state->to = localPosition;
    return Start(std::move(state), target);
}

Tween Tween::RotateAdd(GameObject* target, Vector3 degrees, float seconds, Ease ease, bool ignoreTimeScale) {
    // Needs no start value: Advance works from the degrees already applied, so other rotations can
    // go on alongside.
    auto state = Make(State::Kind::Rotate, Required(target), seconds, ease, ignoreTimeScale);
    state->to = degrees;
    return Start(std::move(state), target);
}

Tween Tween::ScaleTo(GameObject* target, Vector3 scale, float seconds, Ease ease, bool ignoreTimeScale) {
    auto state = Make(State::Kind::Scale, Required(target), seconds, ease, ignoreTimeScale);
    state->from = target->transform()->localScale;
    state->to = scale;
    return Start(std::move(state), target);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> onUpdate, Ease ease,
                   bool ignoreTimeScale) {
    // With a null target hasTarget stays false, so no object's end can stop this tween; it runs
    // until finished or cancelled.
    auto state = Make(State::Kind::Value, nullptr, seconds, ease, ignoreTimeScale);
    // The number travels in x, the one component Advance reads for this kind.
    state->from = Vector3(from, 0.0f);
    state->to = Vector3(to, 0.0f);
    state->onUpdate = std::move(onUpdate);
    return Start(std::move(state), nullptr);
}

Tween Tween::Value(GameObject* owner, float from, float to, float seconds,
                   std::function<void(float)> onUpdate, Ease ease, bool ignoreTimeScale) {
    // The object is not changed by this kind; it decides the scene and ends the tween when
    // destroyed.
    auto state = Make(State::Kind::Value, Required(owner), seconds, ease, ignoreTimeScale);
    state->from = Vector3(from, 0.0f);
    state->to = Vector3(to, 0.0f);
    state->onUpdate = std::move(onUpdate);
    return Start(std::move(state), owner);
}

int Tween::Cancel(GameObject* target) {
    return target != nullptr ? AnimationSystem::Of(*target->scene()).CancelTweens(*target) : 0;
}

bool Tween::IsTweening(GameObject* target) {
    return target != nullptr && AnimationSystem::Of(*target->scene()).TweenCount(*target) > 0;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Once the state has been released there is nothing to attach to, and the callback is dropped.
    if (const auto state = state_.lock()) {
        state->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Cancel() {
    if (const auto state = state_.lock()) {
        // Only marks the state; the next Advance returns true at once without writing a value.
        state->done = true;
    }
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->done;
}

}  // namespace platform
