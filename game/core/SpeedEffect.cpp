/*
 * Turns the per-frame change of Game::animPoints into a level and maps that to three particle
 * settings.
 */
#include "game/core/SpeedEffect.hpp"

#include <algorithm>

#include "game/core/Game.hpp"
#include "platform/render/ParticleSystem.hpp"

// Linear between the ends: level 0.5 gives gravity 1.625, lifetime 2.25 and rate 7.5.
SpeedEffect::Settings SpeedEffect::SettingsFor(float level) {
    const float t = std::clamp(level, 0.0f, 1.0f);
    return {0.25f + 2.75f * t, 3.5f - 2.5f * t, 15.0f * t};
}

void SpeedEffect::Start() {
    part = GetComponent<platform::ParticleSystem>();
    rate = 0.0f;
    // Starting from the current height keeps the first Update from seeing a jump.
    oldAnimPoints = Game::animPoints.GetValue();
}

void SpeedEffect::Update() {
    // The level comes from last frame's velocity, so the lines lag the climb by a frame.
    tempFloat = (velocity - 3.0f) / 5.0f;
    // Velocity 3 maps to level 0 and 8 to level 1, a climb of 0.03 to 0.08 per frame.
    const float height = Game::animPoints.GetValue();
    velocity = (height - oldAnimPoints) * 100.0f;
    oldAnimPoints = height;

    platform::ParticleSystem* particles = part.Get();
    if (!particles) {
        return;
    }
    const Settings settings = SettingsFor(tempFloat);
    rate = settings.rateOverTime;
    particles->main.gravityModifier = settings.gravityModifier;
    particles->main.startLifetime = settings.startLifetime;
    particles->emission.rateOverTime = rate;
}
