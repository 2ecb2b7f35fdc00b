/*
 * Checks how the shield bubble answers a touch, both in the sound and in the animation. Using the
 * shield power on a character makes the bubble as its child, and the test then calls the collision
 * handler directly at chosen moments. The recorded LIGHT parameter shows the sound, the animator
 * state shows the hit.
 */
#include <gtest/gtest.h>

#include "game/hazards/shield.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/Collision2D.hpp"
#include "tests/game/hazards/PowerUpFixture.hpp"

namespace {

using ShieldTest = PowerUpFixture;

// Returns -1 when no such sound has played or LIGHT was not set on it, which differs from both
// values the test expects, 1 for the blip and 0 after it.
float LastLight() {
    const auto* sound = platform::AudioSystem::Recording().LastInstanceOf("event:/Gameplay/PowerUp/PowerUp");
    return sound != nullptr ? sound->LastValue("LIGHT").value_or(-1.0f) : -1.0f;
}

// Every touch makes the hit sound; only a touch while the shield idles shows the hit.
TEST_F(ShieldTest, ATouchAlwaysSoundsButShowsTheHitOnlyWhileIdle) {
    RacoonAnim& character = MakeCharacter();
    gen->usePowerUp(kShield, RootOf(character).transform());
    shield* bubble = RootOf(character).GetComponentInChildren<shield>();
    ASSERT_NE(bubble, nullptr);
    Frame();
    const platform::Collision2D touch;

    // The first touch comes one frame after the shield appears, so it is not idle: LIGHT goes up
    // but the hit state must not start.
    bubble->OnCollisionEnter2D(touch);  // still growing in
    EXPECT_FLOAT_EQ(LastLight(), 1.0f);
    Frame();
    EXPECT_FALSE(bubble->anim->GetCurrentAnimatorStateInfo(0).IsName("shield_hit"));
    RunGameSeconds(0.1f);
    EXPECT_FLOAT_EQ(LastLight(), 0.0f) << "the blip is short";

    RunGameSeconds(0.5f);
    // Being idle is the condition for the second half; without it the second touch would only
    // repeat the first.
    ASSERT_TRUE(bubble->idle);
    bubble->OnCollisionEnter2D(touch);
    Frame();
    EXPECT_TRUE(bubble->anim->GetCurrentAnimatorStateInfo(0).IsName("shield_hit"));
    EXPECT_FLOAT_EQ(LastLight(), 1.0f);
}

}  // namespace
