/*
 * Plays a pooled puff of smoke and moves it down as the displayed height grows. Setup must run at
 * each reuse, since it resets the height that Update measures from.
 */
#include "game/climbing/gearSmoke.hpp"

#include "game/climbing/CogGen.hpp"
#include "game/climbing/ropeSmoke.hpp"
#include "game/core/Game.hpp"
#include "platform/anim/Animator.hpp"

const platform::MethodTable& gearSmoke::Methods() const {
    static const auto table = platform::MethodTable::Of<gearSmoke>({{"evDestroy", &gearSmoke::evDestroy}});
    return table;
}

void gearSmoke::Setup(platform::Vector3 pos, platform::Quaternion rot, CogGen* script) {
    anim = GetComponent<platform::Animator>();
    // A side panel factor of 1 gives 0.6; without a field the puff stays where it was placed.
    parallax = script != nullptr ? script->SidePanelsParallax() * 0.6f : 0.0f;
    tempAnimPoints = Game::animPoints.GetValue();
    transform()->SetPositionAndRotation(pos, rot);
    if (anim) {
        anim->Play(ropeSmoke::StateForStage(static_cast<int>(Game::gameStage)));
    }
    cogGen = script;
}

void gearSmoke::Update() {
    if (parallax == 0.0f) {
        return;
    }
    const float shown = Game::animPoints.GetValue();
    platform::Vector3 position = transform()->position();
    // Only the change since the last frame counts: from 10 to 12 at parallax 0.6 it sinks 1.2 *
    // baseParallaxMulti.
    position.y -= (shown - tempAnimPoints) * parallax * Game::baseParallaxMulti;
    transform()->SetPosition(position);
    tempAnimPoints = shown;
}

void gearSmoke::evDestroy() {
    if (cogGen && cogGen->smokePool) {
        transform()->SetParent(cogGen->smokePool.Get());
    }
    gameObject()->SetActive(false);
}
