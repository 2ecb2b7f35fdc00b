/*
 * Moves a wind effect about the screen and switches it on and off through its parent transform,
 * the holder. Start picks a first spot, windIniStart schedules windStart by name, and newPosition
 * picks the next spot until toStop makes it hide the holder. Place keeps position and the holder's
 * local position equal, so moves should go through it.
 */
#include "game/hazards/windSwirl.hpp"

#include <stdexcept>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Transform.hpp"

using platform::Random;
using platform::Vector3;

const platform::MethodTable& windSwirl::Methods() const {
    static const auto table = platform::MethodTable::Of<windSwirl>({
        {"windIniStart", &windSwirl::windIniStart},
        {"windStart", &windSwirl::windStart},
        {"windStop", &windSwirl::windStop},
        {"newPosition", &windSwirl::newPosition},
    });
    return table;
}

platform::Transform* windSwirl::Holder() const {
    platform::Transform* holder = transform()->parent();
    if (holder == nullptr) {
        throw std::logic_error("windSwirl: its effect must be a child of a swirl holder");
    }
    return holder;
}

void windSwirl::Place(Vector3 at) {
    position = at;
    Holder()->localPosition = at;
}

void windSwirl::Start() {
    // The gust's space is turned a quarter: its x runs up the screen, its y across it.
    Place(Vector3(Random::Range(3.5f, -6.0f), Random::Range(3.0f, -3.0f), 0.0f));
}

void windSwirl::windIniStart() {
    Invoke("windStart", Random::Range(0.0f, 2.0f));
}

void windSwirl::windStart() {
    Holder()->gameObject()->SetActive(true);
}

void windSwirl::windStop() {
    Holder()->gameObject()->SetActive(false);
}

void windSwirl::newPosition() {
    // The side depends on direction: 1 gives an across value between 0 and -4, anything else one
    // between 0 and 4.
    const float across = direction == 1.0f ? Random::Range(0.0f, -4.0f) : Random::Range(4.0f, 0.0f);
    Place(Vector3(Random::Range(3.5f, -6.0f), across, 0.0f));
    if (toStop) {
        windStop();
    }
}
