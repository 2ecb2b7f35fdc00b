#include "game/hazards/warningPoint.hpp"

#include "game/hazards/rock.hpp"
#include "platform/render/TextLabel.hpp"

const platform::MethodTable& warningPoint::Methods() const {
    static const auto table = platform::MethodTable::Of<warningPoint>({
        {"StartRock", &warningPoint::StartRock},
        {"AnimDestroy", &warningPoint::AnimDestroy},
    });
    return table;
}

void warningPoint::LateUpdate() {
    // After the animation has written this frame's colour.
    if (mat2) {
        mat2->color = alpha2;
    }
}

void warningPoint::StartRock() {
    if (rock* boulder = rockScript.Get()) {
        boulder->rockStart();
        // From now on the mark stays behind instead of falling with the boulder.
        transform()->SetParent(boulder->transform()->parent(), true);
    }
}

void warningPoint::AnimDestroy() {
    Destroy(gameObject());
}
