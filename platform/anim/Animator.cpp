/*
 * Plays a controller's states on an object and its descendants. Each Advance takes a transition
 * that is already open, then moves time through the current state, writes the clip's values, fires
 * its events and follows exit transitions with the time left over. Ready binds the controller
 * lazily, and parameter writes, Play and Advance go through it before using the state or the
 * parameter values. Hooks and event handlers can change the animator in the middle of a pass, so
 * the pass keeps its controller alive and compares serial_ to learn whether it may go on.
 */
#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace platform {

namespace {

// Enough for a chain of empty states; a cycle of them stops here and carries on next frame.
constexpr int kMaxHopsPerPass = 8;
// A very short looping clip after a long frame fires the events of its latest loops only.
constexpr long long kMaxLoopsPerPass = 64;

constexpr std::string_view kLayerPrefix = "Base Layer.";

}  // namespace

// The targets of one clip, resolved once. Each vector runs parallel to one of the clip's track
// lists, so a missing target is stored as null to keep the indexes aligned.
struct Animator::ClipBinding {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<Ref<Transform>> transforms;  // by float track
    std::vector<Ref<Component>> components;  // by float track: the SpriteRenderer or the field's component
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<GameObject>> actives;
};

// Accepts the name with or without the layer prefix. An info without a state has an empty name and
// matches nothing, not even an empty argument.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (stateName.starts_with(kLayerPrefix)) {
        stateName.remove_prefix(kLayerPrefix.size());
    }
    return !name.empty() && stateName == name;
}

void Animator::Awake() {
    AnimationSystem::Of(*gameObject()->scene()).Register(*this);
}

// Only notes that a reset is due; Ready carries it out at the next use. Disabling just the
// component leaves the state and parameters as they are.
void Animator::OnDisable() {
    // Still enabled here means the object went inactive, not the component.
    if (enabled() && !keepAnimatorStateOnDisable) {
        resetOnEnable_ = true;
    }
}

// Brings the animator in line with its controller before use. A newly assigned controller or a
// pending reset starts it over at the default state; false means there is no controller or no
// state to play.
bool Animator::Ready() {
    if (!controller) {
        return false;
    }
    if (bound_ != controller || resetOnEnable_) {
        Reset();
    }
    return state_ >= 0;
}

// Drops the resolved targets too, so the paths are looked up again in the current hierarchy.
// Parameter values are stored in the controller's parameter order, because the rest of the code
// uses one index for both lists.
void Animator::Reset() {
    bound_ = controller;
    resetOnEnable_ = false;
    bindings_.clear();
    parameters_.clear();
    state_ = -1;
    if (!bound_) {
        return;
    }
    for (const AnimatorParameter& parameter : bound_->parameters()) {
        parameters_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    if (bound_->defaultState() >= 0) {
        EnterState(bound_->defaultState(), 0.0);
    }
}

// pendingStart_ makes the next pass include its starting moment, so an event at time 0 is not
// lost. The new serial tells a running pass that the state was entered again, even when it is the
// same state.
void Animator::EnterState(int state, double startSeconds) {
    state_ = state;
    time_ = startSeconds;
    pendingStart_ = true;
    ++serial_;
}

// Moves to the state without writing any values; the next Advance samples it. Layer -1 is accepted
// as another way to name layer 0.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) {
        throw std::logic_error("Animator.Play: there is only layer 0");
    }
    if (!Ready()) {
        Log::Warning("Animator on \"{}\" has no controller with states to play \"{}\"", name(), stateName);
        return;
    }
    const int index = bound_->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on \"{}\": no state \"{}\" to play", name(), stateName);
        return;
    }
    const AnimationClip* clip = bound_->states()[static_cast<std::size_t>(index)].clip.get();
    const double length = clip != nullptr ? clip->length() : 0.0;
    // Converts the fraction to seconds: 0.25 of a 2-second clip starts at 0.5. Negative fractions
    // start at 0, and so does a state without a clip.
    EnterState(index, static_cast<double>(std::max(0.0f, normalizedTime)) * length);
}

// Finds a parameter by name and requires the exact type, so a trigger cannot be set through
// SetBool. Every failure logs a warning and gives -1, which setters ignore and getters turn into
// false or zero.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!controller) {
        Log::Warning("Animator on \"{}\" has no controller for parameter \"{}\"", this->name(), name);
        return -1;
    }
    const int index = controller->FindParameter(name);
    if (index < 0 || controller->parameters()[static_cast<std::size_t>(index)].type != type) {
        // Indexed by the numeric value of the type, so the order must follow the enum.
        static constexpr const char* kTypes[] = {"float", "int", "bool", "trigger"};
        Log::Warning("Animator on \"{}\": no {} parameter \"{}\"", this->name(),
                     kTypes[static_cast<int>(type)], name);
        return -1;
    }
    return index;
}

// Ready comes first so that the values are sized for the current controller and a pending reset
// cannot wipe the new value afterwards.
int Animator::WritableParameter(std::string_view name, AnimatorParameterType type) {
    Ready();
    return ParameterIndex(name, type);
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger is called or the
// animator resets.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = WritableParameter(name, AnimatorParameterType::Trigger); i >= 0) {
        parameters_[static_cast<std::size_t>(i)].b = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = WritableParameter(name, AnimatorParameterType::Trigger); i >= 0) {
        parameters_[static_cast<std::size_t>(i)].b = false;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = WritableParameter(name, AnimatorParameterType::Bool); i >= 0) {
        parameters_[static_cast<std::size_t>(i)].b = value;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = WritableParameter(name, AnimatorParameterType::Float); i >= 0) {
        parameters_[static_cast<std::size_t>(i)].f = value;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = WritableParameter(name, AnimatorParameterType::Int); i >= 0) {
        parameters_[static_cast<std::size_t>(i)].i = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool);
    if (i < 0) {
        return false;
    }
    // When a new controller or a reset is pending, the stored values are out of date and may not
    // match the index. This const method cannot reset, so it answers with the default the reset
    // would produce.
    const bool live = bound_ == controller && !resetOnEnable_;
    return live ? parameters_[static_cast<std::size_t>(i)].b
                : controller->parameters()[static_cast<std::size_t>(i)].defaultBool;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float);
    if (i < 0) {
        return 0.0f;
    }
    const bool live = bound_ == controller && !resetOnEnable_;
    return live ? parameters_[static_cast<std::size_t>(i)].f
                : controller->parameters()[static_cast<std::size_t>(i)].defaultFloat;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    if (i < 0) {
        return 0;
    }
    const bool live = bound_ == controller && !resetOnEnable_;
    return live ? parameters_[static_cast<std::size_t>(i)].i
                : controller->parameters()[static_cast<std::size_t>(i)].defaultInt;
}

// Writes the default state's first frame at once instead of waiting for the next pass. Events are
// not fired here; pendingStart_ stays set, so those at time 0 still fire in the next Advance.
void Animator::Rebind() {
    Reset();
    if (state_ >= 0) {
        if (const auto& clip = bound_->states()[static_cast<std::size_t>(state_)].clip) {
            Sample(clip, 0.0);
        }
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        throw std::logic_error("Animator.GetCurrentAnimatorStateInfo: there is only layer 0");
    }
    AnimatorStateInfo info;
    if (!controller) {
        return info;
    }
    // Before the controller is bound, the info describes the default state at time 0, which is
    // where Reset would put the animator.
    const bool live = bound_ == controller && !resetOnEnable_ && state_ >= 0;
    const int index = live ? state_ : controller->defaultState();
    if (index < 0) {
        return info;
    }
    const AnimatorState& state = controller->states()[static_cast<std::size_t>(index)];
    info.name = state.name;
    info.speed = state.speed;
    info.length = state.clip ? state.clip->length() : 0.0f;
    info.loop = state.clip && state.clip->isLooping();
    const double seconds = live ? time_ : 0.0;
    if (info.length > 0.0f) {
        // The whole part counts finished loops: 5 seconds into a 2-second clip gives 2.5. A clip
        // that does not loop also goes past 1, since time_ keeps growing after its end.
        info.normalizedTime = static_cast<float>(seconds / info.length);
    } else {
        // A state without length has no progress to measure, so it reads 0 until a pass has
        // visited it and 1 from then on.
        info.normalizedTime = live && !pendingStart_ ? 1.0f : 0.0f;
    }
    return info;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    if (layer != 0 && layer != -1) {
        throw std::logic_error("Animator.HasState: there is only layer 0");
    }
    return controller && controller->FindState(stateName) >= 0;
}

// All conditions must hold, so a transition without conditions is open at once.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(bound_->FindParameter(condition.parameter));
        const ParameterValue& value = parameters_[index];
        const bool isFloat = bound_->parameters()[index].type == AnimatorParameterType::Float;
        // Greater and Less compare as floats for both number types.
        const float number = isFloat ? value.f : static_cast<float>(value.i);
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality works on integers, so the fraction of the threshold is cut off: 2.7
                // compares as 2.
                holds = value.i == static_cast<int>(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value.i != static_cast<int>(condition.threshold);
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Resets only the triggers named by the transition being taken. A trigger that other transitions
// wait for stays set until one of them is used.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(bound_->FindParameter(condition.parameter));
        if (bound_->parameters()[index].type == AnimatorParameterType::Trigger) {
            parameters_[index].b = false;
        }
    }
}

// Finds a transition that needs no exit time. Transitions from any state come before the state's
// own, and within each list the first match wins, so their order is their priority.
const AnimatorTransition* Animator::ImmediateTransition() const {
    for (const AnimatorTransition& transition : bound_->anyStateTransitions()) {
        // Skipping the current state keeps a condition that stays true from restarting it every
        // frame.
        if (transition.destination != state_ && ConditionsHold(transition)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition :
         bound_->states()[static_cast<std::size_t>(state_)].transitions) {
        if (!transition.exitTime && ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Finds the earliest exit-time transition reached between two state times and stores that moment
// in `at`, which is left untouched when there is none. Conditions are tested with the values at
// the time of the call. For equal moments the transition listed first wins.
const AnimatorTransition* Animator::ExitCrossing(double from, double to, bool inclusive, double& at) const {
    const AnimatorState& state = bound_->states()[static_cast<std::size_t>(state_)];
    const double length = state.clip ? state.clip->length() : 0.0;
    const bool loop = state.clip && state.clip->isLooping();
    const AnimatorTransition* best = nullptr;
    double bestAt = 0.0;
    for (const AnimatorTransition& transition : state.transitions) {
        if (!transition.exitTime || !ConditionsHold(transition)) {
            continue;
        }
        // Exit times are fractions of the clip's length. A state without a clip has length 0, so
        // its exits are open from the start.
        const double exit = static_cast<double>(*transition.exitTime) * length;
        double crossing = 0.0;
        if (!loop) {
            // Once reached, the exit stays open: a condition that comes true later leaves at once.
            if (to < exit) {
                continue;
            }
            // With the exit at 1 second and the pass starting at 1.5, the crossing is 1.5: the
            // state is left without playing further.
            crossing = std::max(from, exit);
        } else {
            // A looping state reaches its exit time once in every loop.
            crossing = exit + std::max(0.0, std::ceil((from - exit) / length)) * length;
            // A crossing exactly at the start belonged to the previous pass, unless the state has
            // just been entered. The first test also catches a rounded result that falls just
            // short of the start.
            if (crossing < from || (!inclusive && crossing == from)) {
                crossing += length;
            }
            if (crossing > to) {
                continue;
            }
        }
        if (best == nullptr || crossing < bestAt) {
            best = &transition;
            bestAt = crossing;
        }
    }
    if (best != nullptr) {
        at = bestAt;
    }
    return best;
}

// Runs one pass over the given seconds. A long step can cross several states, each taking only the
// time it needs.
void Animator::Advance(float seconds) {
    if (!Ready()) {
        return;
    }
    const Ref<Animator> self(this);
    // Handlers may replace the controller; the states and clips of this pass stay alive until it ends.
    const std::shared_ptr<const AnimatorController> pinned = bound_;
    // Negative time or speed counts as zero, so playback never runs backwards. At zero the pass
    // still samples the current state and can take transitions.
    double remaining = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, speed);
    if (const AnimatorTransition* transition = ImmediateTransition()) {
        ConsumeTriggers(*transition);
        EnterState(transition->destination, 0.0);
    }
    // A state entered on the last permitted hop is first sampled in the next pass, and the time
    // left over is dropped.
    for (int hop = 0; hop < kMaxHopsPerPass; ++hop) {
        const AnimatorState& state = pinned->states()[static_cast<std::size_t>(state_)];
        const double stateSpeed = std::max(0.0f, state.speed);
        const double from = time_;
        const double to = from + remaining * stateSpeed;
        // Read before it is cleared: only the first visit after entering a state includes its
        // starting moment.
        const bool inclusive = pendingStart_;
        pendingStart_ = false;
        double at = to;
        const AnimatorTransition* exit = ExitCrossing(from, to, inclusive, at);
        // Stored before sampling and events, so that a hook or handler asking for the state info
        // sees the moment being played.
        time_ = at;
        // Taken after all changes this pass has made itself, so a different serial later means
        // that a hook or handler entered a state.
        const std::uint64_t serial = serial_;
        if (state.clip) {
            Sample(state.clip, at);
            // Sampling can run activity hooks, so the state is checked before the first event and
            // again after each one. If something else took over, the pass must not apply its own
            // exit on top.
            if (!StillPlaying(self, serial) || !FireEvents(*state.clip, from, at, inclusive)) {
                return;
            }
        }
        if (exit == nullptr) {
            return;
        }
        ConsumeTriggers(*exit);
        // Turns the unused state time back into the animator's time. At state speed 2, a pass of
        // 0.2 seconds from 0.9 aims for 1.3; leaving at 1.0 hands 0.15 seconds to the next state.
        // A stopped state hands on nothing.
        remaining = stateSpeed > 0.0 ? (to - at) / stateSpeed : 0.0;
        EnterState(exit->destination, 0.0);
    }
}

bool Animator::StillPlaying(const Ref<Animator>& self, std::uint64_t serial) {
    // Static: after a handler the animator may be gone, and nothing may be called on it then.
    const Animator* animator = self.Get();
    // The null test must come first. The rest ends the pass when the animator was switched off,
    // entered a state, got another controller or has a reset pending.
    return animator != nullptr && animator->isActiveAndEnabled() && animator->serial_ == serial &&
           animator->bound_ == animator->controller && !animator->resetOnEnable_;
}

// Fires the events between two state times in order and returns false as soon as a handler makes
// the rest of the pass invalid.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
    const std::vector<AnimationEvent>& events = clip.events();
    if (events.empty()) {
        return true;
    }
    const Ref<Animator> self(this);
    const std::uint64_t serial = serial_;
    // The start is excluded and the end included, so an event on the border of two passes fires
    // once. The start counts only on the first visit after entering the state.
    const auto due = [&](double t) { return (t > from || (inclusive && t == from)) && t <= to; };
    const auto fire = [&](const AnimationEvent& event) {
        Dispatch(clip, event);
        return StillPlaying(self, serial);
    };
    if (!clip.isLooping()) {
        for (const AnimationEvent& event : events) {
            if (due(event.time) && !fire(event)) {
                return false;
            }
        }
        return true;
    }
    const double length = clip.length();
    const auto last = static_cast<long long>(std::floor(to / length));
    // Loops more than kMaxLoopsPerPass behind the latest are skipped, which bounds the work when a
    // frame spans very many of them.
    const auto first = std::max(static_cast<long long>(std::floor(from / length)), last - kMaxLoopsPerPass);
    // Event times are shifted by whole loops. For a 1-second clip with an event at 0.25, a pass
    // from 0.9 to 2.3 tries 0.25, 1.25 and 2.25 and fires the last two.
    for (long long loop = first; loop <= last; ++loop) {
        for (const AnimationEvent& event : events) {
            if (due(static_cast<double>(loop) * length + event.time) && !fire(event)) {
                return false;
            }
        }
    }
    return true;
}

void Animator::Dispatch(const AnimationClip& clip, const AnimationEvent& event) {
    // Receivers are gathered before any call because a handler may add or destroy components. A
    // receiver that is gone by its turn is skipped; the others are still called even if one of
    // them stops the animator.
    std::vector<Ref<Component>> receivers;
    for (Component* component : gameObject()->GetAllComponents()) {
        if (component->Methods().Contains(event.functionName)) {
            receivers.emplace_back(component);
        }
    }
    if (receivers.empty()) {
        Log::Error("Animator on \"{}\": clip \"{}\" calls \"{}\", which no component of the object has",
                   name(), clip.name(), event.functionName);
        return;
    }
    for (const Ref<Component>& receiver : receivers) {
        if (Component* component = receiver.Get()) {
            component->CallMethod(event.functionName, event.argument);
        }
    }
}

// Resolves a clip's paths to live objects once and reuses the result until Reset. Children added
// or renamed after that are not picked up by an existing binding.
std::shared_ptr<Animator::ClipBinding> Animator::BindingFor(
    const std::shared_ptr<const AnimationClip>& clip) {
    for (const auto& binding : bindings_) {
        if (binding->clip == clip) {
            return binding;
        }
    }
    auto binding = std::make_shared<ClipBinding>();
    binding->clip = clip;
    // Remembers failed lookups as well, so several tracks on one missing path give a single
    // warning.
    std::map<std::string, Transform*, std::less<>> found;
    const auto resolve = [&](const std::string& path) -> Transform* {
        if (auto known = found.find(path); known != found.end()) {
            return known->second;
        }
        Transform* target = path.empty() ? transform() : transform()->Find(path);
        if (target == nullptr) {
            Log::Warning("Animator on \"{}\": clip \"{}\" animates \"{}\", which is not there", name(),
                         clip->name(), path);
        }
        found.emplace(path, target);
        return target;
    };
    // Keyed by path and missing part, so the four channels of a colour track warn once about the
    // same renderer.
    std::map<std::string, bool, std::less<>> warned;
    const auto missing = [&](const std::string& path, std::string_view what) {
        if (!warned[path + "/" + std::string(what)]) {
            warned[path + "/" + std::string(what)] = true;
            Log::Warning("Animator on \"{}\": clip \"{}\" animates the {} of \"{}\", which has none", name(),
                         clip->name(), what, path);
        }
    };
    for (const AnimationClip::FloatTrack& track : clip->floatTracks()) {
        Transform* target = resolve(track.path);
        Component* component = nullptr;
        // When the object itself is missing, resolve has already warned, so the component is not
        // reported as well.
        if (target != nullptr) {
            switch (track.property) {
                case AnimatedProperty::ColorR:
                case AnimatedProperty::ColorG:
                case AnimatedProperty::ColorB:
                case AnimatedProperty::ColorA:
                    component = target->GetComponent<SpriteRenderer>();
                    if (component == nullptr) {
                        missing(track.path, "SpriteRenderer");
                    }
                    break;
                case AnimatedProperty::Field:
                    component = track.field->find(*target->gameObject());
                    if (component == nullptr) {
                        missing(track.path, track.field->name);
                    }
                    break;
                default:
                    break;
            }
        }
        // Added even when null, since Sample reads these vectors with the track's index.
        binding->transforms.emplace_back(target);
        binding->components.emplace_back(component);
    }
    for (const auto& track : clip->spriteTracks()) {
        Transform* target = resolve(track.path);
        SpriteRenderer* renderer = target != nullptr ? target->GetComponent<SpriteRenderer>() : nullptr;
        if (target != nullptr && renderer == nullptr) {
            missing(track.path, "SpriteRenderer");
        }
        binding->sprites.emplace_back(renderer);
    }
    for (const auto& track : clip->activeTracks()) {
        Transform* target = resolve(track.path);
        binding->actives.emplace_back(target != nullptr ? target->gameObject() : nullptr);
    }
    bindings_.push_back(binding);
    return binding;
}

// Writes the clip's values at a state time to its targets. Targets that were not found or are gone
// by now are skipped, and the other tracks still apply.
void Animator::Sample(const std::shared_ptr<const AnimationClip>& clip, double seconds) {
    const double length = clip->length();
    // With a 2-second clip, 5.5 seconds becomes 1.5 when looping and 2 otherwise. At exactly 2
    // seconds a looping clip already shows its start. A zero-length clip never loops, so the
    // remainder is not taken by zero.
    const double local = clip->isLooping() ? std::fmod(seconds, length) : std::clamp(seconds, 0.0, length);
    const auto t = static_cast<float>(local);
    // Hooks run by the activity tracks may rebind this animator; the binding lives until we are done.
    const std::shared_ptr<ClipBinding> held = BindingFor(clip);
    const ClipBinding& binding = *held;
    const auto& floats = clip->floatTracks();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const AnimationClip::FloatTrack& track = floats[i];
        Transform* target = binding.transforms[i].Get();
        // An empty curve evaluates to 0, so writing it would overwrite the target's own value.
        if (target == nullptr || track.curve.Empty()) {
            continue;
        }
        const float value = track.curve.Evaluate(t);
        Component* component = binding.components[i].Get();
        switch (track.property) {
            case AnimatedProperty::LocalPositionX:
                target->localPosition.x = value;
                break;
            case AnimatedProperty::LocalPositionY:
                target->localPosition.y = value;
                break;
            case AnimatedProperty::LocalPositionZ:
                target->localPosition.z = value;
                break;
            case AnimatedProperty::LocalEulerZ: {
                // Read and written back whole so that the x and y angles are kept.
                Vector3 euler = target->localEulerAngles();
                euler.z = value;
                target->SetLocalEulerAngles(euler);
                break;
            }
            case AnimatedProperty::LocalScaleX:
                target->localScale.x = value;
                break;
            case AnimatedProperty::LocalScaleY:
                target->localScale.y = value;
                break;
            case AnimatedProperty::ColorR:
            case AnimatedProperty::ColorG:
            case AnimatedProperty::ColorB:
            case AnimatedProperty::ColorA:
                if (component != nullptr) {
                    // The cast holds because BindingFor stores only a SpriteRenderer, or null, for
                    // colour tracks.
                    Color& color = static_cast<SpriteRenderer*>(component)->color;
                    // The channel is the property's distance from ColorR, so the four colour
                    // properties must stay next to each other in the enum, in this order.
                    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
                    *channels[static_cast<int>(track.property) - static_cast<int>(AnimatedProperty::ColorR)] =
                        value;
                }
                break;
            case AnimatedProperty::Field:
                if (component != nullptr) {
                    track.field->set(*component, value);
                }
                break;
        }
    }
    const auto& sprites = clip->spriteTracks();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (SpriteRenderer* renderer = binding.sprites[i].Get()) {
            // A null sprite at the key is assigned as well, which clears the renderer.
            renderer->sprite = sprites[i].ValueAt(t);
        }
    }
    // Activity last: switching it runs other components' hooks, which may change anything.
    const auto& actives = clip->activeTracks();
    for (std::size_t i = 0; i < actives.size(); ++i) {
        GameObject* object = binding.actives[i].Get();
        const bool active = actives[i].ValueAt(t);
        // Only a real change is passed on, so an unchanged flag does not call SetActive again in
        // every frame.
        if (object != nullptr && object->activeSelf() != active) {
            object->SetActive(active);
        }
    }
}

}  // namespace platform
