#include "game/climbing/RotateBack.hpp"

#include "platform/anim/Tween.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/WaitInstruction.hpp"

void RotateBack::Awake() {
    StartCoroutine(Rotate(speed));
}

platform::Routine RotateBack::Rotate(float seconds) {
    // A step of no length would never wait and restart itself at once, without end: such a turn stands still.
    if (!(seconds > 0.0f)) {
        platform::Log::Warning("RotateBack on {}: a step of {} seconds does not turn", gameObject()->name(),
                               seconds);
        co_return;
    }
    platform::Tween::RotateAdd(gameObject(), {0.0f, 0.0f, direction}, seconds, platform::Ease::Linear, true);
    const int frame = platform::Time::frameCount();
    co_await WaitForRealSeconds(seconds);
    // A step shorter than the clock can tell still takes a frame, so the restart below never nests.
    if (platform::Time::frameCount() == frame) {
        co_await platform::NextFrame();
    }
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
