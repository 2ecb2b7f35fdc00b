/*
 * Gives the offers guarded access to scene objects: a missing child stops with an exception, while
 * a missing sprite or environment is passed over quietly.
 */
#include "game/progression/OfferFace.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <stdexcept>
#include <string>

platform::Transform* OfferFace::ChildOf(const platform::Transform* parent, int index, const char* offer) {
    // Tests null before the child count is read; an index equal to childCount already fails, as
    // children run from 0.
    if (parent == nullptr || index >= parent->childCount()) {
        throw std::logic_error(std::string("The ") + offer + " offer lacks a piece of its face");
    }
    return parent->GetChild(index);
}

void OfferFace::Tint(platform::Transform* object, platform::Color color) {
    if (auto* sprite = object->GetComponent<platform::SpriteRenderer>()) {
        sprite->color = color;
    }
}

ScoreController* OfferFace::Tally() {
    EnvironmentController* env = EnvironmentController::GetInstance();
    return env != nullptr ? env->scoreCtrl.Get() : nullptr;
}
