#include "game/climbing/RotateBack.hpp"

#include <stdexcept>

#include "platform/anim/Tween.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"

void RotateBack::Awake() {
    StartCoroutine(Rotate(speed));
}

platform::Routine RotateBack::Rotate(float speed) {
    platform::Tween::RotateAdd(gameObject(), {0.0f, 0.0f, direction}, speed, platform::Ease::Linear, true);
    co_await WaitForRealSeconds(speed);
    StartCoroutine(Rotate(speed));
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
