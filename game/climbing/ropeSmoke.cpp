/*
 * Shows a puff of smoke in the look of the current stage and scrolls it with the displayed height.
 * Setup records the scroll factor and the starting height, Update applies each later change in
 * height, and evDestroy hands the puff back to the pool. The stage names chosen here also serve
 * gearSmoke.
 */
#include "game/climbing/ropeSmoke.hpp"

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "platform/anim/Animator.hpp"

namespace {

// The puffs scroll with the gear walls, a little slower than the side walls.
constexpr float kWallShare = 0.6f;
// The side walls scroll one unit per displayed meter (before the base factor) unless told otherwise.
constexpr float kSideWallParallax = 1.0f;

// The fallback of 1 applies when the environment or its gear field is absent, so a puff then
// scrolls at 0.6.
float SideWallParallax() {
    EnvironmentController* env = EnvironmentController::GetInstance();
    return env != nullptr && env->cogGen ? env->cogGen->SidePanelsParallax() : kSideWallParallax;
}

}  // namespace

const char* ropeSmoke::StateForStage(int stage) {
    switch (static_cast<GameStage>(stage)) {
        case GameStage::UNDERGROUND:
            return "underground";
        case GameStage::UNDERWATER:
            return "water";
        case GameStage::FOREST:
            return "forest";
        case GameStage::SKY:
            return "sky";
        case GameStage::SPACE:
            return "space";
    }
    // Reached only by a number that matches no stage, as the parameter is a plain int.
    return "underground";
}

void ropeSmoke::Setup(platform::Vector3 pos, platform::Quaternion rot) {
    anim = GetComponent<platform::Animator>();
    parallax = kWallShare * SideWallParallax();
    tempAnimPoints = Game::animPoints.GetValue();
    transform()->SetPositionAndRotation(pos, rot);
    if (anim) {
        anim->Play(StateForStage(static_cast<int>(Game::gameStage)), 0, 0.0f);
    }
}

void ropeSmoke::Update() {
    if (parallax == 0.0f) {
        return;
    }
    const float now = Game::animPoints.GetValue();
    tempPos = transform()->position();
    // A falling height gives a negative difference and moves the puff up again.
    tempPos.y -= (now - tempAnimPoints) * parallax * Game::baseParallaxMulti;
    transform()->SetPosition(tempPos);
    tempAnimPoints = now;
}

// Without a rope system or pool the puff keeps its parent and is only deactivated.
void ropeSmoke::evDestroy() {
    if (RopeGen* gen = RopeGen::Instance; gen != nullptr && gen->smokePool) {
        transform()->SetParent(gen->smokePool.Get(), true);
    }
    gameObject()->SetActive(false);
}

const platform::MethodTable& ropeSmoke::Methods() const {
    static const auto table = platform::MethodTable::Of<ropeSmoke>({{"evDestroy", &ropeSmoke::evDestroy}});
    return table;
}
