/*
 * Forwards the revive effect's named events: one asks the run controller to revive, the last
 * destroys the effect's own object.
 */
#include "game/progression/Revive.hpp"

#include "game/core/EnvironmentController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MethodTable.hpp"

const platform::MethodTable& Revive::Methods() const {
    using C = Revive;
    static const auto table = platform::MethodTable::Of<C>({
        {"StartRevive", &C::StartRevive},
        {"Flash", &C::Flash},
        {"EvDestroy", &C::EvDestroy},
    });
    return table;
}

void Revive::StartRevive() {
    // With no run controller the event does nothing, and the effect still plays on to EvDestroy.
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->Revive();
    }
}

void Revive::Flash() {}

void Revive::EvDestroy() {
    platform::Object::Destroy(gameObject());
}
