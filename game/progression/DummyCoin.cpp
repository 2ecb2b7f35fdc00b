/*
 * Each frame advances the coin's sparkles by unscaled time, then writes the run's earned acorns
 * into the panel two levels above it, scaled by the animated t. The event named in the method
 * table ends the coin by destroying its object.
 */
#include "game/progression/DummyCoin.hpp"

#include "game/progression/endGameController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Text.hpp"

const platform::MethodTable& DummyCoin::Methods() const {
    static const auto table = platform::MethodTable::Of<DummyCoin>({{"evDestroy", &DummyCoin::evDestroy}});
    return table;
}

void DummyCoin::Update() {
    platform::Transform* self = transform();
    const float dt = platform::Time::unscaledDeltaTime();
    // Looks at no more than the first three children and skips one that has no particle system.
    for (int i = 0; i < 3 && i < self->childCount(); ++i) {
        if (auto* sparkles = self->GetChild(i)->gameObject()->GetComponent<platform::ParticleSystem>()) {
            sparkles->Simulate(dt, false, false);
        }
    }
    // A coin placed at another depth finds no panel: the sparkles still move, but the text stays
    // as it was.
    platform::Transform* parent = self->parent();
    platform::Transform* panelTransform = parent != nullptr ? parent->parent() : nullptr;
    auto* panel =
        panelTransform != nullptr ? panelTransform->gameObject()->GetComponent<endGameController>() : nullptr;
    if (panel == nullptr || !panel->coinsTxt) {
        return;
    }
    const float earned = static_cast<float>(panel->earnedAcorns);
    // With 40 acorns earned, t = 0.5 shows 60 and t = 1 shows 80.
    panel->coinsTxt->text = "<#ffb900>Collected:</color> " +
                            platform::FormatFixed(platform::Mathf::Lerp(earned, 2.0f * earned, t), 0) +
                            " Acorns";
}

void DummyCoin::evDestroy() {
    platform::Object::Destroy(gameObject());
}
