#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {

/// Which clock an animator follows.
enum class AnimatorUpdateMode {
    Normal,        ///< game time: stops at time scale 0
    UnscaledTime,  ///< real time: menus keep animating while the game is frozen
};

/// A snapshot of the state an animator plays.
struct AnimatorStateInfo {
    std::string name;
    /// Seconds played over the clip length: 0 at the start, 1 at the end of the first pass; a looping
    /// clip counts its loops (2.5 is half-way through the third), a finished one keeps growing past 1.
    float normalizedTime = 0.0f;
    /// Seconds of the state's clip (0 for a state without clip).
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// True for the state's name, also written with its layer ("Base Layer.Idle").
    bool IsName(std::string_view stateName) const;
};

/// Plays an AnimatorController on its object: one state at a time, sampling its clip onto the object and
/// its descendants and calling the clip's events. Advanced at frame step 6 by the scene's AnimationSystem,
/// by game or real time as updateMode says. Deactivating the object returns it, when it is next
/// activated, to the default state with the default parameters (unless keepAnimatorStateOnDisable);
/// disabling the component only pauses it.
class Animator : public Component {
  public:
    /// Shared with every animator that plays it. Changing it starts over in its default state.
    std::shared_ptr<const AnimatorController> controller;
    /// Multiplies every state's speed; values below 0 count as 0.
    float speed = 1.0f;
    /// The clock Advance is given by the AnimationSystem.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// True keeps state and parameters through a deactivation of the object.
    bool keepAnimatorStateOnDisable = false;

    /// Plays the state from normalizedTime (0: its start) on the next advance, which also fires the events
    /// at that time. Layer 0 or -1 (any layer); an unknown state is logged and ignored.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Triggers stay set until a transition takes them or ResetTrigger clears them. For every parameter
    /// call: a name the controller lacks, or one of another type, is logged and ignored (reads give 0).
    void SetTrigger(std::string_view name);
    /// Clears a trigger no transition has taken yet.
    void ResetTrigger(std::string_view name);
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// A bool parameter's value.
    bool GetBool(std::string_view name) const;
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value);
    /// A float parameter's value.
    float GetFloat(std::string_view name) const;
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value);
    /// An int parameter's value.
    int GetInteger(std::string_view name) const;
    /// Finds the tracks' targets anew, returns to the default state and parameters, and writes the default
    /// clip's first-frame values at once.
    void Rebind();
    /// The state now playing (layer 0 only; another layer is a programming error).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// True when the controller has a state by that name (layer 0 or -1).
    bool HasState(int layer, std::string_view stateName) const;

    /// Advances by seconds of this animator's clock, samples the clip and fires the events passed. Called
    /// by the AnimationSystem; tests may call it directly.
    void Advance(float seconds);

    /// Registers with the scene's AnimationSystem.
    void Awake() override;
    /// Notes a deactivation of the object, which starts the animator over at its next activation.
    void OnDisable() override;

  private:
    struct ClipBinding;
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    /// Binds a new controller, or performs the reset that a deactivation left pending.
    bool Ready();
    void Reset();
    void EnterState(int state, double startSeconds);
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    int WritableParameter(std::string_view name, AnimatorParameterType type);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    const AnimatorTransition* ImmediateTransition() const;
    const AnimatorTransition* ExitCrossing(double from, double to, bool inclusive, double& at) const;
    std::shared_ptr<ClipBinding> BindingFor(const std::shared_ptr<const AnimationClip>& clip);
    void Sample(const std::shared_ptr<const AnimationClip>& clip, double seconds);
    /// Fires the events in the time range; false when a handler took the animator out of this pass.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool inclusive);
    static bool StillPlaying(const Ref<Animator>& self, std::uint64_t serial);
    void Dispatch(const AnimationClip& clip, const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> bound_;  // pinned, so the state indices below stay valid
    int state_ = -1;
    double time_ = 0.0;  // clip seconds since the state began, loops unwrapped
    bool pendingStart_ = false;
    std::uint64_t serial_ = 0;  // changes whenever a state is entered
    bool resetOnEnable_ = false;
    std::vector<ParameterValue> parameters_;  // by the controller's parameter index
    std::vector<std::shared_ptr<ClipBinding>> bindings_;
};

}  // namespace platform
