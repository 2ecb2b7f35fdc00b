#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"

// The hazards' part of the game scene on its own: the scheduler with its real templates, a run controller
// that only holds data (never woken: no camera, no start-up), a kill floor at a chosen height, and a
// character made of what hazards touch (a "Player" root with body, collider and rope joint, the
// RacoonAnim on child 0). Frames are 1/60 s; the random source is seeded.
class HazardFixture : public ::testing::Test {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

  protected:
    void SetUp() override {
        ResetProcess();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        platform::Random::InitState(1234);
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* controllerObject = scene->CreateGameObject("Main Camera");
        controllerObject->SetActive(false);
        env = controllerObject->AddComponent<EnvironmentController>();
        env->stageMeters = {100.0f, 250.0f, 400.0f, 550.0f};
        EnvironmentController::instance = env;

        floor = scene->CreateGameObject("KillFloor");
        SetFloor(-7.0f);
        env->lava = floor;

        gen = &HazardSceneParts::BuildScheduler(*scene);
        Frame();
    }

    void TearDown() override {
        scene.reset();
        EnvironmentController::instance = nullptr;
        ResetProcess();
    }

    static void ResetProcess() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    void Frame() { scene->Tick(kFrame); }
    void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

    static void SetHeight(float meters) { Game::animPoints.SetValue(meters); }
    static void SetSpeedFactor(float q) { Game::currentVelocity = q * Game::maxVelocity; }
    void SetFloor(float y) { floor->transform()->localPosition = {0.0f, y, 0.0f}; }

    // A character as hazards see it, made the run controller's live one and the scheduler's.
    RacoonAnim& MakeCharacter(platform::Vector3 at = {0.0f, -2.2f, 0.0f}) {
        platform::GameObject* root = scene->CreateGameObject("Raccoon(Clone)");
        root->SetTag("Player");
        root->SetLayer(8);
        root->transform()->localPosition = at;
        auto* body = root->AddComponent<platform::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        root->AddComponent<platform::CircleCollider2D>()->SetRadius(0.4f);
        root->AddComponent<platform::DistanceJoint2D>();
        platform::GameObject* skeleton = scene->CreateGameObject("Skeleton", root->transform());
        skeleton->AddComponent<platform::SkeletonAnimation>();
        auto* character = skeleton->AddComponent<RacoonAnim>();
        env->raccoon = root;
        env->raccoonScript = character;
        gen->raccoon = root;
        Frame();  // its Start makes its sounds
        return *character;
    }
    static platform::GameObject& RootOf(const RacoonAnim& character) {
        return *character.transform()->parent()->gameObject();
    }
    static bool JointEnabled(const RacoonAnim& character) {
        return RootOf(character).GetComponent<platform::DistanceJoint2D>()->enabled();
    }

    // A mission service whose level-1 list has one active mission of the type.
    MissionManager& MakeMissions(std::optional<MissionType> active) {
        platform::GameObject* object = scene->CreateGameObject("MissionComplete");
        auto* missions = object->AddComponent<MissionManager>();
        missions->Setup();
        if (active.has_value()) {
            mission_.itemID = "test";
            mission_.level = 1;
            mission_.maxValue = 10;
            mission_.type = *active;
            mission_.isActive = true;
            missions->missionsLevel1.push_back(&mission_);
            missions->activeMission1 = &mission_;
        }
        return *missions;
    }
    static int Reports(const MissionManager& missions, MissionType type) {
        return missions.ReportedAmount(type);
    }

    static std::optional<float> LastSound(std::string_view path, std::string_view parameter) {
        return platform::AudioSystem::Recording().LastValue(path, parameter);
    }
    static int InstancesOf(std::string_view path) {
        return static_cast<int>(platform::AudioSystem::Recording().InstancesOf(path).size());
    }
    static float Deaths() { return LastSound("event:/Gameplay/Deaths/Deaths", "DEATHS").value_or(-1.0f); }

    std::unique_ptr<platform::Scene> scene;
    EnvironmentController* env = nullptr;
    platform::GameObject* floor = nullptr;
    EnemyGen* gen = nullptr;
    // The one mission MakeMissions hands to the service; it outlives the scene.
    Models::Mission mission_;
};
