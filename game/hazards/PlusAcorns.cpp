/*
 * Turns an animated progress value into a whole number on a label and pays the reward in a
 * separate step. While start is set, Update shows t times acornsAmount, rounded. GiveStars reads
 * neither start nor t, so each call pays the full amount.
 */
#include "game/hazards/PlusAcorns.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/hazards/CoinsGen.hpp"
#include "game/models/Constants.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Text.hpp"

namespace {

platform::GameObject& ChildOf(const platform::Component& owner, int index, const char* what) {
    platform::Transform* self = owner.transform();
    // Indices count from 0, so child 2 needs at least three children.
    if (self->childCount() <= index) {
        throw std::logic_error(std::string("PlusAcorns needs ") + what + " on child " +
                               std::to_string(index));
    }
    return *self->GetChild(index)->gameObject();
}

}  // namespace

const platform::MethodTable& PlusAcorns::Methods() const {
    static const auto table = platform::MethodTable::Of<PlusAcorns>({
        {"GiveStars", &PlusAcorns::GiveStars},
    });
    return table;
}

void PlusAcorns::Start() {
    c = 0.0f;
}

void PlusAcorns::Update() {
    if (!start) {
        return;
    }
    auto* label = ChildOf(*this, 0, "its label").GetComponent<platform::Text>();
    if (label == nullptr) {
        throw std::logic_error("PlusAcorns needs a text label on child 0");
    }
    // The default rounding mode sends a half to the even neighbour.
    const long shown = std::lrint(t * static_cast<float>(acornsAmount));
    // At t 0.5 an amount of 25 gives 12.5 and shows "+12", while 35 gives 17.5 and shows "+18".
    std::string text = "+" + std::to_string(shown);
    // Many frames round to the same count, so the label is written only when its text changes.
    if (label->text != text) {
        label->text = std::move(text);
    }
    c += kPulseRate * platform::Time::deltaTime();
    if (c >= kPulseAt) {
        if (CoinsGen* spawner = coinsGen.Get()) {
            spawner->CatchEffect();
        }
        c = 0.0f;
    }
}

void PlusAcorns::GiveStars() {
    auto* burst = ChildOf(*this, 2, "its particle effect").GetComponent<platform::ParticleSystem>();
    if (burst == nullptr) {
        throw std::logic_error("PlusAcorns needs a particle effect on child 2");
    }
    // The checks come first, so a missing effect throws before any acorns are given.
    burst->Emit(kGiveParticles);
    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), acornsAmount);
}
