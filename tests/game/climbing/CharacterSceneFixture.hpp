#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeController.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/Game.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/scenes/CharacterSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"

// The character's part of the game scene on its own: the main camera in the play framing with the swipe
// input, the shaft walls, the rope system with the real templates (which builds the character on its rope
// at once) and a mission service that records reports. Frames are 1/60 s.
class CharacterSceneFixture : public ::testing::Test {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

  protected:
    void SetUp() override {
        ResetProcess();
        platform::Graphics::InitHeadless(540, 960);
        platform::InputSystem::Install();
        SceneKit::RegisterShared();
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 6.4f;
        swipe = &CharacterSceneParts::AddSwipeInput(*cameraObject);

        platform::GameObject* missionObject = scene->CreateGameObject("MissionComplete");
        missions = missionObject->AddComponent<MissionManager>();
        missions->Setup();

        CharacterSceneParts::AddWalls(*scene);
        gen = &CharacterSceneParts::BuildRopeSystem(*scene);
    }

    void TearDown() override {
        scene.reset();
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

    // A new character on a new rope, as the run controller's revive makes one: the old character is hidden
    // and every live rope goes. Past the new character's first frame.
    void Respawn() {
        if (gen->raccoonRef) {
            gen->raccoonRef->transform()->parent()->gameObject()->SetActive(false);
        }
        for (platform::Transform* live : gen->activeRopes->children()) {
            platform::Object::Destroy(live->gameObject());
        }
        gen->SpawnRopeForCurrentCharacter();
        swipe->GetNewRaccoonScript();
        Frame();
    }

    RacoonAnim& raccoon() const { return *gen->raccoonRef; }
    platform::GameObject& root() const { return *raccoon().transform()->parent()->gameObject(); }
    platform::Rigidbody2D& rootBody() const { return *root().GetComponent<platform::Rigidbody2D>(); }
    RopeController& rope() const { return *gen->CurrenCharacterRope; }
    std::string animation() const {
        return raccoon().GetComponent<platform::SkeletonAnimation>()->AnimationName();
    }

    static const platform::InstanceRecord& Sound(std::string_view path) {
        const platform::InstanceRecord* record = platform::AudioSystem::Recording().LastInstanceOf(path);
        if (record == nullptr) {
            throw std::logic_error("no sound instance of " + std::string(path));
        }
        return *record;
    }
    static float Deaths() {
        return Sound("event:/Gameplay/Deaths/Deaths").LastValue("DEATHS").value_or(-1.0f);
    }

    int Reports(MissionType type) const { return missions->ReportedAmount(type); }

    std::unique_ptr<platform::Scene> scene;
    platform::Camera* camera = nullptr;
    SwipeController* swipe = nullptr;
    MissionManager* missions = nullptr;
    RopeGen* gen = nullptr;
};
