/*
 * PlayShake stores the settings and starts the Shake routine by name, which moves the object once
 * a frame until the duration has passed. The routine reads the settings from the fields every
 * frame, so a change to them acts on a running shake.
 */
#include "game/core/PerlinShake.hpp"

#include <algorithm>

#include "game/core/Util/Noise.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

void PerlinShake::PlayShake(float shakeDuration, float shakeSpeed, float shakeMagnitude) {
    duration = shakeDuration;
    speed = shakeSpeed;
    magnitude = shakeMagnitude;
    // Two routines at once would share the progress fields below and overwrite each other's
    // position.
    StopAllCoroutines();
    StartCoroutine("Shake");
}

void PerlinShake::PlayShakeTest() {
    PlayShake(duration, speed, magnitude);
}

platform::Routine PerlinShake::Shake() {
    elapsed_ = 0.0f;
    // The play framing: the camera's place during a run, where every shake comes to rest.
    originalCamPos_ = {0.0f, 0.0f, -10.0f};
    randomStart_ = platform::Random::Range(-1000.0f, 1000.0f);
    while (elapsed_ < duration) {
        elapsed_ += platform::Time::deltaTime();
        percentComplete_ = elapsed_ / duration;
        // Stays at 1 up to the halfway point, then falls in a straight line: at 75 % it is 1 -
        // (1.5 - 1) = 0.5.
        damper_ = 1.0f - std::clamp(2.0f * percentComplete_ - 1.0f, 0.0f, 1.0f);
        alpha_ = randomStart_ + speed * percentComplete_;
        x_ = (Util::Noise::GetNoise(alpha_, 0.0, 0.0) * 2.0f - 1.0f) * magnitude * damper_;
        y_ = (Util::Noise::GetNoise(0.0, alpha_, 0.0) * 2.0f - 1.0f) * magnitude * damper_;
        transform()->SetPosition({originalCamPos_.x + x_, originalCamPos_.y + y_, originalCamPos_.z});
        co_await platform::NextFrame();
    }
    transform()->SetPosition(originalCamPos_);
}

const platform::MethodTable& PerlinShake::Methods() const {
    static const auto table = platform::MethodTable::Of<PerlinShake>(
        {{"Shake", &PerlinShake::Shake}, {"PlayShakeTest", &PerlinShake::PlayShakeTest}});
    return table;
}
