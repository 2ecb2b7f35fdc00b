/*
 * Passes the stored death on, field by field, in setDead's argument order.
 */
#include "game/hazards/HazardDeath.hpp"

#include "game/climbing/RacoonAnim.hpp"

void HazardDeath::Deal(RacoonAnim& character) const {
    character.setDead(timeOut, type, gravity, ragdoll);
}
