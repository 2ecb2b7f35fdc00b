/*
 * Drives the backdrop by playing named animator states, and binds its three parameterless methods
 * to names the engine can call.
 */
#include "game/menus/specialBackground.hpp"

#include "platform/anim/Animator.hpp"

#include <stdexcept>

namespace {

// A missing Animator becomes a logic_error naming the object, so callers use the result without a
// null check.
platform::Animator& AnimatorOf(const platform::GameObject& object) {
    auto* animator = object.GetComponent<platform::Animator>();
    if (animator == nullptr) {
        throw std::logic_error("specialBackground: \"" + object.name() + "\" needs an Animator");
    }
    return *animator;
}

}  // namespace

const platform::MethodTable& specialBackground::Methods() const {
    // Built on the first call, then shared by all instances.
    static const auto table = platform::MethodTable::Of<specialBackground>({
        {"OpenBackground", &specialBackground::OpenBackground},
        {"CloseBackground", &specialBackground::CloseBackground},
        {"Deactivate", &specialBackground::Deactivate},
    });
    return table;
}

void specialBackground::OpenBackground() {
    AnimatorOf(*gameObject()).Play("Start");
    // "Start" is already playing here, so another number skips just the rays and their child
    // check.
    if (number != 0 && number != 1) {
        return;
    }
    if (transform()->childCount() == 0) {
        throw std::logic_error("specialBackground: the rays are its first child");
    }
    AnimatorOf(*transform()->GetChild(0)->gameObject()).Play(number == 0 ? "Rotate" : "RotateSlow");
}

void specialBackground::CloseBackground() {
    AnimatorOf(*gameObject()).Play("End");
}

void specialBackground::Deactivate() {
    // The state is reset while the object is still active.
    AnimatorOf(*gameObject()).Play("Empty");
    gameObject()->SetActive(false);
}
