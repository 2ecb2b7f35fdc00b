/*
 * Looks for the character once, inactive children included, and drops contacts that arrive before
 * it is found.
 */
#include "game/climbing/RaccoonCollision.hpp"

#include "game/climbing/RacoonAnim.hpp"

void RaccoonCollision::Start() {
    raccoon = GetComponentInChildren<RacoonAnim>(true);
}

void RaccoonCollision::OnCollisionEnter2D(const platform::Collision2D& collision) {
    if (raccoon) {
        raccoon->collisionEnter(collision);
    }
}
