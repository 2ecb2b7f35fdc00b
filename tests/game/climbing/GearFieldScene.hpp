#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/GearSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SortingLayers.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

// The gear field as the game scene builds it (templates, pools, controllers), beside a real score tally,
// swipe input and mission service on a main camera in the play framing (540 x 960 screen). Its first
// frame has run: the pools are filled. Frames are 1/60 s unless a test says otherwise.
class GearFieldScene : public TempPrefs {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kLeft = GearSceneParts::kLeftX;
    static constexpr float kRight = GearSceneParts::kRightX;

  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        ResetProcess();
        platform::Graphics::InitHeadless(540, 960);
        platform::InputSystem::Install();
        platform::Random::InitState(20240611);

        SceneKit::RegisterShared();
        scene = std::make_unique<platform::Scene>("Game");
        platform::GameObject* data = scene->CreateGameObject("PersistentData");
        data->AddComponent<PersistentDataManager>();
        data->AddComponent<OptionsManager>();

        platform::GameObject* cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->orthographicSize = 6.4f;
        score = cameraObject->AddComponent<ScoreController>();
        swipe = cameraObject->AddComponent<SwipeController>();

        missions = scene->CreateGameObject("MissionComplete")->AddComponent<MissionManager>();
        missions->Setup();

        field = &GearSceneParts::BuildField(*scene);
        field->scoreController = score;
        field->swipeController = swipe;
        field->mainCamera = camera;
        score->cogGenerator = field;
        Frame();
    }

    void TearDown() override {
        scene.reset();
        ResetProcess();
        TempPrefs::TearDown();
    }

    static void ResetProcess() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    void Frame(float seconds = kFrame) { scene->Tick(seconds); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            Frame();
        }
    }

    // A gear of a kind placed on the wall of x at height y, its entry animation finished or not.
    CogController& Place(float x, float y, CogType kind) {
        CogController* cog = field->PlaceCog({x, y, -2.0f});
        EXPECT_NE(cog, nullptr);
        cog->cogType = kind;
        return *cog;
    }

    // A bomb placed by the field's own odds: placements at the top of the right wall until one is a bomb,
    // which is then moved to height y; the other gears go back to their pool.
    CogController& PlaceBomb(float x, float y) {
        const SafeFloat shown = Game::animPoints;
        const float speed = Game::currentVelocity;
        Game::animPoints = SafeFloat(1000.0f);
        Game::currentVelocity = 3.0f;
        CogController* bomb = nullptr;
        while (bomb == nullptr) {
            CogController* cog = field->PlaceCog({x, 40.0f, -2.0f});
            if (cog->cogType == CogType::BOMB) {
                bomb = cog;
            } else {
                cog->destroy();
            }
        }
        Game::animPoints = shown;
        Game::currentVelocity = speed;
        bomb->gearBase->SetPosition({x, y, -2.0f});
        return *bomb;
    }

    static platform::Vector2 Centre(const CogController& cog) { return cog.gearInner->position(); }
    void Tap(const CogController& cog) { field->GearTouchManager(Centre(cog)); }

    std::vector<CogController*> Placed() const {
        std::vector<CogController*> placed;
        for (const auto& slot : field->gearsPool) {
            if (slot && slot->isActive) {
                placed.push_back(slot.Get());
            }
        }
        return placed;
    }

    void ReturnAll() {
        for (const auto& slot : field->gearsPool) {
            if (slot && slot->isActive) {
                slot->destroy();
            }
        }
        for (const auto& slot : field->bombsPool) {
            if (slot && slot->isActive) {
                slot->destroy();
            }
        }
    }

    int Reported(MissionType type) const { return missions->ReportedAmount(type); }

    std::unique_ptr<platform::Scene> scene;
    platform::Camera* camera = nullptr;
    ScoreController* score = nullptr;
    SwipeController* swipe = nullptr;
    MissionManager* missions = nullptr;
    CogGen* field = nullptr;
};
