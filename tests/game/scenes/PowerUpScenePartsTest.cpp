/*
 * Tests the power-up parts in the loaded game scene and as separate templates. The first test
 * follows the references between the power-up manager, the gear field, the coins, the score and
 * the saved data, and checks that all of them mean the same manager. The second makes each power's
 * look from its template, matches the animation events with the methods of the components that
 * must receive them, and confirms that the closing animations exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/scenes/PowerUpSceneParts.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Object.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class PowerUpScenePartsTest : public GameSceneFixture {
  protected:
    // The economy is static and outlives the scene, so it is shut down here, before the fixture's
    // own clean-up, and the next test starts with a new one.
    void TearDown() override {
        platform::Economy::Shutdown();
        GameSceneFixture::TearDown();
    }
};

TEST_F(PowerUpScenePartsTest, TheGameSceneHandsTheManagerToEveryoneWhoCallsIt) {
    LoadGame(std::nullopt);
    EnvironmentController& controller = Controller();
    PowerUpsGen* gen = controller.powerUpGen.Get();
    ASSERT_NE(gen, nullptr);
    EXPECT_EQ(controller.cogGen->powerUpsGen.Get(), gen);
    EXPECT_EQ(controller.persistentDataManager->powerUpsGenerator.Get(), gen);
    EXPECT_EQ(gen->scoreCtrl.Get(), controller.scoreCtrl.Get());
    EXPECT_EQ(gen->cogGen.Get(), controller.cogGen.Get());
    auto* coins = controller.scoreCtrl->coinsGenerator->GetComponent<CoinsGen>();
    ASSERT_NE(coins, nullptr);
    // The coins refer to the manager's game object, while the other holders refer to the
    // component, hence the different comparison.
    EXPECT_EQ(coins->powerUpGen.Get(), gen->gameObject());
    EXPECT_TRUE(gen->PowerUpPrefab && gen->shield && gen->coinCatcher && gen->slowEffect &&
                gen->multiEffect && gen->magnetEffect && gen->teleportElectricity);

    // The character's power particles where the powers look for them.
    platform::Transform* root = controller.raccoonScript->transform()->parent();
    // The particles are found by child index, so a child inserted before them on the character
    // would shift both and break the powers that use them.
    EXPECT_EQ(root->GetChild(10)->name(), PowerUpsGen::kTeleportGlow);
    EXPECT_EQ(root->GetChild(11)->name(), PowerUpsGen::kGoldAcornSparks);

    // Once the economy is ready the drop pool is built and the banner hidden.
    RunUntil([&] { return controller.persistentDataManager->storeSetUp(); });
    EXPECT_EQ(gen->activePowerUps.size(), 6u);
    ASSERT_TRUE(gen->title);
    EXPECT_FALSE(gen->title->activeSelf());
}

TEST_F(PowerUpScenePartsTest, EveryEventOfThePowerLooksHasAReceiver) {
    LoadGame(std::nullopt);
    int events = 0;
    // Events name their method as a string, so a renamed or missing method does not fail the
    // build. Making every look and walking its animators, states and clips brings such a mismatch
    // to light here.
    for (const platform::Template& look :
         {PowerUpSceneParts::ShieldTemplate(), PowerUpSceneParts::MagnetEffectTemplate(),
          PowerUpSceneParts::SlowEffectTemplate(), PowerUpSceneParts::MultiEffectTemplate(),
          PowerUpSceneParts::CapsuleTemplate()}) {
        platform::GameObject* made = platform::Object::Instantiate(look);
        for (auto* animator : made->GetComponentsInChildren<platform::Animator>(true)) {
            for (const platform::AnimatorState& state : animator->controller->states()) {
                for (const platform::AnimationEvent& event : state.clip->events()) {
                    ++events;
                    bool received = false;
                    // The method must be on a component of the animator's own object. One on a
                    // parent or child does not count, but any component of that object will do.
                    for (platform::Component* component : animator->gameObject()->GetAllComponents()) {
                        received = received || component->Methods().Contains(event.functionName);
                    }
                    EXPECT_TRUE(received)
                        << look.name() << " / " << state.name << " calls " << event.functionName;
                }
            }
        }
        // Each copy is removed at once, so the looks do not pile up in the running scene.
        platform::Object::DestroyImmediate(made);
    }
    // Shield start and end, the magnet's end and both overlays' ends.
    EXPECT_EQ(events, 5);
    // The ends the manager plays are there.
    const std::pair<platform::Template, const char*> ends[] = {
        {PowerUpSceneParts::ShieldTemplate(), "shield_end"},
        {PowerUpSceneParts::MagnetEffectTemplate(), "magnetEffectEnd"},
        {PowerUpSceneParts::SlowEffectTemplate(), "slowEffectEnd"},
        {PowerUpSceneParts::MultiEffectTemplate(), "multiCogEffectEnd"},
    };
    for (const auto& [look, state] : ends) {
        platform::GameObject* made = platform::Object::Instantiate(look);
        // The state is looked up by name on layer 0, so renaming a closing state in a template
        // must be matched in this list.
        EXPECT_TRUE(made->GetComponent<platform::Animator>()->HasState(0, state)) << look.name();
        platform::Object::DestroyImmediate(made);
    }
}

}  // namespace
