/*
 * Burns the character that touches the jet and removes the geyser when the jet's animation ends. A
 * touch has to pass the tag, character and alive checks before the death, the flames, the
 * achievement step and the rope sound follow. The end event is reached by name through the method
 * table.
 */
#include "game/hazards/LavaAnimDestroy.hpp"

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/physics/Collider2D.hpp"

const HazardDeath LavaAnimDestroy::death{5.0f, "burn", 0.5f, true};

const platform::MethodTable& LavaAnimDestroy::Methods() const {
    static const auto table =
        platform::MethodTable::Of<LavaAnimDestroy>({{"evDestroy", &LavaAnimDestroy::evDestroy}});
    return table;
}

void LavaAnimDestroy::evDestroy() {
    // The geyser's own evDestroy runs first, while its object still stands.
    if (lavaEnemie* geyser = GetComponentInParent<lavaEnemie>()) {
        geyser->evDestroy();
        Destroy(geyser->gameObject());
    }
}

void LavaAnimDestroy::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) {
        return;
    }
    platform::Transform* body = other->transform();
    RacoonAnim* character = body->childCount() > 0 ? body->GetChild(0)->GetComponent<RacoonAnim>() : nullptr;
    // A body that touches the jet again after dying must not die twice or count twice toward the
    // achievement.
    if (character == nullptr || character->getDead()) {
        return;
    }
    death.Deal(*character);
    character->initBurn();
    if (fire) {
        Instantiate(fire, body->position(), body->rotation(), body);
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_bbq, 1, 25, "Achievement: BBQ");
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        if (RacoonAnim* current = env->raccoonScript.Get()) {
            current->SetRopeSoundParam(2.0f);
        }
    }
}
