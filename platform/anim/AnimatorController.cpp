/*
 * Builds a graph of states, typed parameters and transitions, each kept in a vector and referred
 * to by index. The building calls resolve names and check their arguments before they store
 * anything, and throw std::logic_error on a bad one, so a refused call leaves the graph as it was.
 * Both kinds of transition go through MakeTransition, which sees just the states and parameters
 * added so far. Nothing here removes or reorders entries, which keeps the destination indices
 * stored in transitions valid as the graph grows.
 */
#include "platform/anim/AnimatorController.hpp"

#include <stdexcept>

namespace platform {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    if (FindState(name) >= 0) {
        throw std::logic_error("AnimatorController: state \"" + name + "\" added twice");
    }
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    // The default is -1 only until the first state arrives, so this runs once; later additions
    // keep whatever SetDefaultState chose.
    if (defaultState_ < 0) {
        defaultState_ = 0;
    }
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    defaultState_ = RequireState(name);
    return *this;
}

// The values after the type are the float, int and bool defaults, in that order; each typed
// function fills its own and leaves the others at zero or false.
AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    return AddParameter({std::move(name), AnimatorParameterType::Float, value, 0, false});
}

AnimatorController& AnimatorController::AddInt(std::string name, int value) {
    return AddParameter({std::move(name), AnimatorParameterType::Int, 0.0f, value, false});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    return AddParameter({std::move(name), AnimatorParameterType::Bool, 0.0f, 0, value});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger, 0.0f, 0, false});
}

// Names are unique across the parameter types, so a float and a trigger cannot share one and a
// lookup by name alone is unambiguous.
AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (FindParameter(parameter.name) >= 0) {
        throw std::logic_error("AnimatorController: parameter \"" + parameter.name + "\" added twice");
    }
    parameters_.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
    // An unknown source throws before the transition is built, and the push comes last, once
    // MakeTransition has accepted everything.
    const int source = RequireState(from);
    AnimatorTransition transition = MakeTransition(to, std::move(conditions), exitTime);
    states_[static_cast<std::size_t>(source)].transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string_view to,
                                                              std::vector<AnimatorCondition> conditions) {
    // With no exit time passed, MakeTransition insists on at least one condition.
    anyState_.push_back(MakeTransition(to, std::move(conditions), std::nullopt));
    return *this;
}

AnimatorTransition AnimatorController::MakeTransition(std::string_view to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) const {
    AnimatorTransition transition;
    transition.destination = RequireState(to);
    if (!exitTime && conditions.empty()) {
        // It would fire every frame.
        throw std::logic_error("AnimatorController: a transition needs a condition or an exit time");
    }
    // The negated >= also rejects NaN, for which the comparison is false; an exit time of 0
    // passes.
    if (exitTime && !(*exitTime >= 0.0f)) {
        throw std::logic_error("AnimatorController: a negative exit time");
    }
    for (const AnimatorCondition& condition : conditions) {
        const int index = FindParameter(condition.parameter);
        if (index < 0) {
            throw std::logic_error("AnimatorController: unknown parameter \"" + condition.parameter + "\"");
        }
        const AnimatorParameterType type = parameters_[static_cast<std::size_t>(index)].type;
        // Stays false unless a case below accepts the pairing: Greater on an int parameter passes,
        // while Greater on a bool one throws.
        bool suits = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                suits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                break;
            case AnimatorConditionMode::IfNot:
                suits = type == AnimatorParameterType::Bool;
                break;
            case AnimatorConditionMode::Greater:
            case AnimatorConditionMode::Less:
                suits = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
                break;
            // Equality is kept to ints; a float parameter can be tested with Greater and Less
            // only.
            case AnimatorConditionMode::Equals:
            case AnimatorConditionMode::NotEqual:
                suits = type == AnimatorParameterType::Int;
                break;
        }
        if (!suits) {
            throw std::logic_error("AnimatorController: the condition does not suit parameter \"" +
                                   condition.parameter + "\"");
        }
    }
    transition.conditions = std::move(conditions);
    transition.exitTime = exitTime;
    return transition;
}

// A linear scan whose first match is the sole one, since AddState refuses duplicates. An empty
// graph gives -1, which AddState takes as a free name.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Turns the -1 of FindState into an exception, so callers can use the index unchecked.
int AnimatorController::RequireState(std::string_view name) const {
    const int index = FindState(name);
    if (index < 0) {
        throw std::logic_error("AnimatorController: unknown state \"" + std::string(name) + "\"");
    }
    return index;
}

}  // namespace platform
