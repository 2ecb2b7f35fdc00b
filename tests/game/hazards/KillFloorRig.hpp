#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/hazards/LavaController.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/process/ProcessState.hpp"

// The kinds of kill floor, in the order of the "KillFloor" object's children.
enum class FloorKind { Underground, Underwater, Forest, Sky };

// A run controller that never wakes (its own start-up needs the whole scene), registered by hand with the
// stage thresholds, and a "KillFloor" object (made with the first floor) whose floors the tests add. The
// controller object stays inactive, so only the fields the floors read matter.
class KillFloorRig {
  public:
    static inline const std::vector<float> kStageMeters = {100.0f, 225.0f, 455.0f, 700.0f};

    explicit KillFloorRig(platform::Scene& scene) : scene_(scene) {
        platform::GameObject* holder = scene.CreateGameObject("RunController");
        holder->SetActive(false);
        controller = holder->AddComponent<EnvironmentController>();
        controller->stageMeters = kStageMeters;
        EnvironmentController::instance = controller;
        Game::animPoints.SetValue(0.0f);
        Game::inTutorial = false;
    }
    ~KillFloorRig() {
        if (EnvironmentController::instance == controller) {
            EnvironmentController::instance = nullptr;
        }
        Game::animPoints.SetValue(0.0f);
        Game::inTutorial = false;
    }
    KillFloorRig(const KillFloorRig&) = delete;
    KillFloorRig& operator=(const KillFloorRig&) = delete;

    // A floor of one kind at world y, rising from speed by speedMulti per second; active or waiting for
    // the hand-over.
    LavaController& AddFloor(FloorKind kind, float y, float speed = 1.0f, float speedMulti = 0.0f,
                             bool active = true) {
        if (killFloor == nullptr) {
            killFloor = scene_.CreateGameObject("KillFloor");
        }
        platform::GameObject* floor = scene_.CreateGameObject(Name(kind), killFloor->transform());
        floor->SetActive(active);
        floor->transform()->localPosition = {0.0f, y, 0.0f};
        auto* lava = floor->AddComponent<LavaController>();
        lava->undergroundLava = kind == FloorKind::Underground;
        lava->waterLava = kind == FloorKind::Underwater;
        lava->forestLava = kind == FloorKind::Forest;
        lava->skyLava = kind == FloorKind::Sky;
        lava->speed = speed;
        lava->speedMulti = speedMulti;
        return *lava;
    }

    // The four floors chained by their next-floor fields, only the first active.
    std::vector<LavaController*> AddChain(float y, float speed, float speedMulti) {
        std::vector<LavaController*> floors;
        for (FloorKind kind :
             {FloorKind::Underground, FloorKind::Underwater, FloorKind::Forest, FloorKind::Sky}) {
            floors.push_back(&AddFloor(kind, y, speed, speedMulti, kind == FloorKind::Underground));
        }
        for (LavaController* floor : floors) {
            floor->water = floors[1]->gameObject();
            floor->forest = floors[2]->gameObject();
            floor->sky = floors[3]->gameObject();
        }
        return floors;
    }

    static float Y(const LavaController& floor) { return floor.transform()->position().y; }

    static const char* Name(FloorKind kind) {
        switch (kind) {
            case FloorKind::Underwater:
                return "Underwater";
            case FloorKind::Forest:
                return "Forest";
            case FloorKind::Sky:
                return "Sky";
            case FloorKind::Underground:
                break;
        }
        return "Underground";
    }

    EnvironmentController* controller = nullptr;
    platform::GameObject* killFloor = nullptr;

  private:
    platform::Scene& scene_;
};

// A scene holding a kill-floor rig, stepped at 60 frames per second, with the process put back after.
class KillFloorSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Reset();
        scene = std::make_unique<platform::Scene>("Game");
        rig = std::make_unique<KillFloorRig>(*scene);
    }
    void TearDown() override {
        rig.reset();
        scene.reset();
        Reset();
    }
    static void Reset() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    void Frame() { scene->Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }

    std::unique_ptr<platform::Scene> scene;
    std::unique_ptr<KillFloorRig> rig;
};
