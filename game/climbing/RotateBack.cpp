#include "game/climbing/RotateBack.hpp"

#include <stdexcept>

#include "platform/anim/Tween.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"

void RotateBack::Awake() {
    StartCoroutine(Rotate(speed));
}

platform::Routine RotateBack::Rotate(float seconds) {
    platform::Tween::RotateAdd(gameObject(), {0.0f, 0.0f, direction}, seconds, platform::Ease::Linear, true);
    co_await WaitForRealSeconds(seconds);
    StartCoroutine(Rotate(seconds));
}

platform::Routine RotateBack::WaitForRealSeconds(float delay) {
    const float start = platform::Time::realtimeSinceStartup();
    while (platform::Time::realtimeSinceStartup() < start + delay) {
        co_await platform::NextFrame();
    }
}

const platform::MethodTable& RotateBack::Methods() const {
    static const auto table = platform::MethodTable::Of<RotateBack>(
        {{"Rotate", &RotateBack::Rotate}, {"WaitForRealSeconds", &RotateBack::WaitForRealSeconds}});
    return table;
}
