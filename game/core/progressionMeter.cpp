/*
 * Reads the animated height each frame and drives the bar, both gears and the rope from that one
 * number. Start has to succeed first: it takes the full height from the stage thresholds and
 * fetches the materials that Update writes to, and it throws when the thresholds or a sprite
 * renderer are missing.
 */
#include "game/core/progressionMeter.hpp"

#include <stdexcept>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

// Degrees a gear turns per displayed meter; the second gear runs half a tooth behind.
constexpr float kDegreesPerMeter = 100.0f;
constexpr float kSecondGearLag = 50.0f;

const std::shared_ptr<platform::Material>& SpriteMaterial(const platform::GameObject& object) {
    auto* renderer = object.GetComponent<platform::SpriteRenderer>();
    if (renderer == nullptr) {
        throw std::logic_error("progressionMeter: \"" + object.name() + "\" needs a SpriteRenderer");
    }
    return renderer->material();
}

}  // namespace

void progressionMeter::Start() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr || controller->stageMeters.empty()) {
        throw std::logic_error("progressionMeter needs the run controller's stage thresholds");
    }
    maxMeters = controller->stageMeters.back();
    mat = SpriteMaterial(*gameObject());
    ropeMat = SpriteMaterial(*rope);
    valueId_ = platform::Material::PropertyToID("_Value");
}

void progressionMeter::Update() {
    const float a = Game::animPoints.GetValue();
    // With maxMeters at 200, a height of 50 gives 0.25. At 250 the result is 1.25 and the bar is
    // not written, while the gears and the rope go on.
    const float filled = a / maxMeters;
    // Past the top the bar keeps its last value.
    if (filled <= 1.0f) {
        mat->SetFloat(valueId_, filled);
    }
    // At 1.5 meters the first gear is set to 150 degrees and the second to 200.
    gear1->transform()->SetLocalEulerAngles({rot.x, rot.y, a * kDegreesPerMeter});
    gear2->transform()->SetLocalEulerAngles({rot.x, rot.y, a * kDegreesPerMeter + kSecondGearLag});
    ropeMat->mainTextureOffset = {a, offset.y};
}
