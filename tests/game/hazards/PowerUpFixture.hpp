/*
 * Gives power-up tests a small running game: SetUp builds the economy, the run controller and the
 * power-up manager, and the helpers add a character or a mission when a test needs one. Tests then
 * set upgrade levels, advance frames and read the results from capsules, particle emission and the
 * recorded power sound. The scene owns the objects behind the raw pointers, so these hold only
 * until TearDown. Process-wide state is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/acornPower.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/scenes/PowerUpSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/store/EconomyFolder.hpp"

// The power-ups' part of the game scene on its own: the manager with its real templates, banner and bolts,
// the upgrade rules over a running economy with the real catalogue, a run controller that only holds data
// (never woken), and a character made of what the powers touch (a "Player" root with body and polygon
// collider, the RacoonAnim on child 0, the two power particle children). Frames are 1/60 s.
class PowerUpFixture : public EconomyFolder {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static inline const std::string kShield{Constants::STORE_UPGRADE_PROTECTION_ID};
    static inline const std::string kGold{Constants::STORE_UPGRADE_GOLD_ACORN_ID};
    static inline const std::string kMulti{Constants::STORE_UPGRADE_MULTI_COG_ID};
    static inline const std::string kSlow{Constants::STORE_UPGRADE_SLOW_MO_ID};
    static inline const std::string kMagnet{Constants::STORE_UPGRADE_MAGNET_ID};
    static inline const std::string kTeleport{Constants::STORE_UPGRADE_TELEPORT_ID};
    static inline const std::string kDropMore{Constants::STORE_UPGRADE_DROP_MORE_ID};

  protected:
    // The order matters: the folder must exist before the economy opens its file in it, the reset
    // must come before anything is set up, and the manager's Setup() runs after the first frame.
    void SetUp() override {
        EconomyFolder::SetUp();
        ResetProcess();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        // A fixed seed makes the random draws repeat from run to run.
        platform::Random::InitState(4321);
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* controllerObject = scene->CreateGameObject("Main Camera");
        // Switched off before the component is added, so the controller never wakes; that is why
        // instance is set by hand below.
        controllerObject->SetActive(false);
        env = controllerObject->AddComponent<EnvironmentController>();
        EnvironmentController::instance = env;

        scene->CreateGameObject("Store")->AddComponent<UpgradesManager>();
        gen = &PowerUpSceneParts::BuildManager(*scene);
        env->powerUpGen = gen;
        Frame();  // the upgrade rules register, the manager makes its sounds
        gen->Setup();
    }

    void TearDown() override {
        // Destroys the scene while mission_ is still alive. As a member declared later, mission_
        // would otherwise go before the scene that may point to it.
        scene.reset();
        EnvironmentController::instance = nullptr;
        ResetProcess();
        EconomyFolder::TearDown();
    }

    static void ResetProcess() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        PowerUpsGen::ResetStatics();
    }

    void Frame() { scene->Tick(kFrame); }
    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under 30 still gives 30 and
        // not 29. The count ignores the time scale.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    // Frames until this much game time has passed.
    void RunGameSeconds(float seconds) {
        // Follows the game clock, so slowed time takes more frames: at half speed one second needs
        // about 120. The clock must be running, or the loop does not end.
        const float end = platform::Time::time() + seconds;
        while (platform::Time::time() < end) {
            Frame();
        }
    }

    static void SetLevel(const std::string& id, int level) {
        // Old levels are removed first, so a level can be lowered as well as raised, and 0 leaves
        // the upgrade without any. Level 3 gives one item named id + "_LVL_3".
        platform::Economy::RemoveUpgrades(id);
        if (level > 0) {
            platform::Economy::GiveItem(id + "_LVL_" + std::to_string(level), 1);
        }
    }

    // A live character where the powers find it; the run controller's.
    RacoonAnim& MakeCharacter(platform::Vector3 at = {0.0f, -2.2f, 0.0f}) {
        platform::GameObject* root = scene->CreateGameObject("Raccoon(Clone)");
        root->SetTag("Player");
        root->SetLayer(8);
        root->transform()->localPosition = at;
        // Without gravity the character stays where the test puts it.
        root->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
        root->AddComponent<platform::PolygonCollider2D>()->SetPoints(
            {{-0.3f, -1.0f}, {0.3f, -1.0f}, {0.3f, 0.0f}, {-0.3f, 0.0f}});
        // Made before the effects so that it is child 0 of the root, where the character script is
        // expected.
        platform::GameObject* skeleton = scene->CreateGameObject("Skeleton", root->transform());
        skeleton->AddComponent<platform::SkeletonAnimation>();
        auto* character = skeleton->AddComponent<RacoonAnim>();
        PowerUpSceneParts::AddCharacterEffects(*root);
        platform::GameObject* gold =
            scene->CreateGameObject(std::string(PowerUpsGen::kGoldAcornSparks), root->transform());
        // Starts switched off, so that Emitting() turns true only once something has enabled it.
        gold->AddComponent<platform::ParticleSystem>()->emission.enabled = false;
        // The controller must know the character before the frame below runs.
        env->raccoon = root;
        env->raccoonScript = character;
        Frame();
        return *character;
    }
    static platform::GameObject& RootOf(const RacoonAnim& character) {
        // Relies on the script sitting on a direct child of the root, as MakeCharacter builds it.
        return *character.transform()->parent()->gameObject();
    }
    static bool Emitting(platform::GameObject& root, std::string_view child) {
        // The named child must exist and carry a ParticleSystem; the result is used without a
        // check.
        return root.transform()->Find(child)->GetComponent<platform::ParticleSystem>()->emission.enabled;
    }

    // A mission service whose level-1 list has one active POWERS mission.
    MissionManager& MakeMissions() {
        platform::GameObject* object = scene->CreateGameObject("MissionComplete");
        auto* missions = object->AddComponent<MissionManager>();
        missions->Setup();
        mission_.itemID = "test";
        mission_.level = 1;
        mission_.maxValue = 10;
        mission_.type = MissionType::POWERS;
        mission_.isActive = true;
        // The list and the active slot share the fixture's own mission_, so a test can read
        // progress straight from it.
        missions->missionsLevel1.push_back(&mission_);
        missions->activeMission1 = &mission_;
        return *missions;
    }

    std::vector<acornPower*> Capsules() const { return gen->GetComponentsInChildren<acornPower>(); }

    static std::vector<float> PowerValues() {
        const auto* sound =
            platform::AudioSystem::Recording().LastInstanceOf("event:/Gameplay/PowerUp/PowerUp");
        // Covers the latest instance of the sound only. The list is a copy, so it does not grow
        // with later frames, and it is empty if the sound was never made.
        return sound != nullptr ? sound->Values("POWERUP") : std::vector<float>{};
    }
    static int PowerSoundStarts() {
        const auto* sound =
            platform::AudioSystem::Recording().LastInstanceOf("event:/Gameplay/PowerUp/PowerUp");
        // Starts of earlier instances are not added in.
        return sound != nullptr ? sound->Count(platform::LifecycleStep::Started) : 0;
    }

    std::unique_ptr<platform::Scene> scene;
    EnvironmentController* env = nullptr;
    PowerUpsGen* gen = nullptr;
    Models::Mission mission_;
};
