/*
 * Remembers the last finite, clamped value of each known parameter and multiplies them into a
 * group's gain whenever Gain is called, so the order of Set calls for different parameters has no
 * effect.
 */
#include "platform/audio/MasterMix.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Paused, the music stays as a quiet bed under the pause screen; gameplay almost vanishes.
constexpr float kPausedMusic = 0.4f;
constexpr float kPausedEffects = 0.15f;

}  // namespace

void MasterMix::Set(std::string_view parameter, float value) {
    // NaN would pass through the clamp below and spoil the gains, so it is dropped here.
    if (!std::isfinite(value)) {
        return;
    }
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (parameter == "SOUND") {
        sound_ = v;
    } else if (parameter == "MUSIC") {
        music_ = v;
    } else if (parameter == "PAUSE") {
        pause_ = v;
    } else if (parameter == "ADVERTISE") {
        advertise_ = v;
    }
}

float MasterMix::Gain(MixGroup group) const {
    const float ad = 1.0f - advertise_;
    switch (group) {
        case MixGroup::Music:
            // The pause factor runs from 1 down to kPausedMusic: pause 0.5 gives 1 - 0.6 * 0.5 =
            // 0.7.
            return music_ * ad * (1.0f - (1.0f - kPausedMusic) * pause_);
        case MixGroup::Effects:
            return sound_ * ad * (1.0f - (1.0f - kPausedEffects) * pause_);
        case MixGroup::Ui:
            return sound_ * ad;
    }
    return 0.0f;
}

}  // namespace platform
