#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.hpp"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A controller parameter and the value an animator starts with (and returns to on Rebind).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        ///< a trigger is set, or a bool is true
    IfNot,     ///< a bool is false
    Greater,   ///< a float or int is above the threshold
    Less,      ///< a float or int is below the threshold
    Equals,    ///< an int equals the threshold
    NotEqual,  ///< an int differs from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

/// A move to another state once all conditions hold: at once, or when the state's normalized time
/// reaches exitTime (each loop again for a looping clip). Transitions switch instantly, without blending.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< may be null: a state that shows nothing
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

/// The state graph an Animator plays: named states on one layer, parameters, and transitions. Built once
/// (states and parameters before the transitions that name them) and shared between animators.
class AnimatorController {
  public:
    /// Adds a state; the first one added is the default state. A name used twice is a programming error.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1.0f);
    /// The state animators start in (and return to on Rebind); an unknown name is a programming error.
    AnimatorController& SetDefaultState(std::string_view name);

    /// A float parameter with its starting value; a parameter name used twice is a programming error.
    AnimatorController& AddFloat(std::string name, float value = 0.0f);
    /// An int parameter with its starting value.
    AnimatorController& AddInt(std::string name, int value = 0);
    /// A bool parameter with its starting value.
    AnimatorController& AddBool(std::string name, bool value = false);
    /// A trigger: a bool that the transition it fires clears again.
    AnimatorController& AddTrigger(std::string name);

    /// A transition from one state to another. Unknown states or parameters, a condition that does not
    /// suit its parameter's type, and a transition with neither condition nor exit time are programming
    /// errors.
    AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                      std::vector<AnimatorCondition> conditions = {},
                                      std::optional<float> exitTime = std::nullopt);
    /// A transition taken from whichever state plays (except the destination itself), checked before the
    /// playing state's own transitions.
    AnimatorController& AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions);

    /// The state's index, or -1.
    int FindState(std::string_view name) const;
    /// The parameter's index, or -1.
    int FindParameter(std::string_view name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

  private:
    AnimatorController& AddParameter(AnimatorParameter parameter);
    int RequireState(std::string_view name) const;
    AnimatorTransition MakeTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                      std::optional<float> exitTime) const;

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = -1;
};

}  // namespace platform
