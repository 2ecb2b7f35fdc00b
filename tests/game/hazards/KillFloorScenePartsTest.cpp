/*
 * Builds the four kill floors with the game's scene builder and checks their wiring, motion and
 * look. A camera at a fixed framing, headless graphics and a hand-made run controller stand in for
 * the rest of the scene. The tests step frames, set the climbed height or a floor's position, and
 * read back either fields or drawn pixels. Floors are reached by child index, which shifts down
 * whenever a hand-over removes the first one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/core/Game.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/Water.hpp"
#include "game/hazards/WaterDetector.hpp"
#include "game/scenes/KillFloorSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Texture2D.hpp"
#include "tests/game/hazards/KillFloorRig.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kScreenWidth = 270;
constexpr int kScreenHeight = 480;

// The kill floors as the game scene builds them, seen by a camera in the play framing.
class KillFloorScenePartsTest : public ::testing::Test {
  protected:
    // Process state is reset first, then graphics, render system and shared assets are set up
    // before any object is made. The rig must come before Build, which needs its controller.
    void SetUp() override {
        Reset();
        platform::Graphics::InitHeadless(kScreenWidth, kScreenHeight);
        platform::RenderSystem::Install();
        SceneKit::RegisterShared();
        scene = std::make_unique<platform::Scene>("Game");
        platform::GameObject* eye = scene->CreateGameObject("Main Camera");
        eye->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = eye->AddComponent<platform::Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = platform::Color::black();
        rig = std::make_unique<KillFloorRig>(*scene);
        underground = &KillFloorSceneParts::Build(*scene, *rig->controller);
        // The rig's own killFloor stays null here, because the builder makes the floors and not
        // AddFloor; the parent is therefore looked up by name.
        root = platform::GameObject::Find("KillFloor");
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
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene->Tick(kFrame);
        }
    }
    // The index is a position among the children left, not a fixed kind: after the first
    // hand-over, index 0 is the underwater floor.
    LavaController& FloorAt(int index) const {
        return *root->transform()->GetChild(index)->gameObject()->GetComponent<LavaController>();
    }
    // The drawn colour of the last frame along a line across the view at world height y, averaged.
    platform::Color Drawn(float y) const {
        const auto screen = platform::Graphics::ReadScreen();
        platform::Color sum(0.0f, 0.0f, 0.0f, 0.0f);
        constexpr int kSamples = 24;
        for (int i = 0; i < kSamples; ++i) {
            // Samples run from x = -3 to x = 3, inside the visible 3.6 to each side. The first
            // falls at pixel column 22 and the last at 247 of 270. Averaging 24 of them keeps one
            // bright or dark spot in the texture from deciding the result.
            const float x = -3.0f + 6.0f * static_cast<float>(i) / static_cast<float>(kSamples - 1);
            const platform::Vector3 p = camera->WorldToScreenPoint({x, y, 0.0f});
            sum = sum + screen->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        }
        return sum / static_cast<float>(kSamples);
    }

    std::unique_ptr<platform::Scene> scene;
    platform::Camera* camera = nullptr;
    std::unique_ptr<KillFloorRig> rig;
    LavaController* underground = nullptr;
    platform::GameObject* root = nullptr;
};

TEST_F(KillFloorScenePartsTest, FourFloorsInStageOrderOnlyTheFirstAwake) {
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform()->childCount(), 4);
    EXPECT_EQ(rig->controller->lava.Get(), underground->gameObject());
    EXPECT_EQ(&FloorAt(0), underground);
    // Row is the child index and column the kind flag, so each floor must have exactly one flag
    // set, in the order of FloorKind.
    const bool kinds[4][4] = {{true, false, false, false},
                              {false, true, false, false},
                              {false, false, true, false},
                              {false, false, false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        LavaController& floor = FloorAt(i);
        EXPECT_EQ(floor.gameObject()->activeSelf(), i == 0);
        EXPECT_EQ(floor.undergroundLava, kinds[i][0]);
        EXPECT_EQ(floor.waterLava, kinds[i][1]);
        EXPECT_EQ(floor.forestLava, kinds[i][2]);
        EXPECT_EQ(floor.skyLava, kinds[i][3]);
        // All floors carry the same three links, even to themselves, so whichever floor is current
        // can reach the ones after it.
        EXPECT_EQ(floor.water.Get(), FloorAt(1).gameObject());
        EXPECT_EQ(floor.forest.Get(), FloorAt(2).gameObject());
        EXPECT_EQ(floor.sky.Get(), FloorAt(3).gameObject());
        auto* trigger = floor.GetComponent<platform::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // Only the underground and forest floors burn their victim, so only they need a flame
        // template.
        EXPECT_EQ(static_cast<bool>(floor.firePrefab), i == 0 || i == 2);
        EXPECT_GT(floor.speedMulti, 0.0f);
        ASSERT_NE(floor.transform()->GetChild(0)->gameObject()->GetComponent<platform::MeshRenderer>(),
                  nullptr);
    }
    EXPECT_TRUE(underground->lowQuality);
    EXPECT_NE(underground->GetComponent<Water>(), nullptr);
    // The underwater surface's material must expose this property.
    EXPECT_TRUE(FloorAt(1)
                    .transform()
                    ->GetChild(0)
                    ->gameObject()
                    ->GetComponent<platform::MeshRenderer>()
                    ->sharedMaterial->HasProperty("_distance"));
}

TEST_F(KillFloorScenePartsTest, TheUndergroundSurfaceRollsAndDrivesItsFloorsPan) {
    // The surface builds its meshes in the first frame, so their count can only be checked after
    // it.
    Frames(1);
    Water& surface = *underground->GetComponent<Water>();
    EXPECT_EQ(surface.meshes.size(), 32u);
    EXPECT_EQ(surface.lavaScript.Get(), underground);
    // The run brings the floor into view, where the surface wakes up and its waves roll.
    underground->transform()->localPosition.y = -3.0f;
    Frames(KillFloorSceneParts::kWaveFrames * 3);
    // Takes the largest distance of a surface point from the resting height. Any movement passes,
    // since the exact wave shape is not what this test fixes.
    float moved = 0.0f;
    for (float y : surface.ypositions) {
        moved = std::max(moved, std::fabs(y - surface.baseheight));
    }
    EXPECT_GT(moved, 0.0f);
    EXPECT_NE(surface.direction, 0.0f);
}

TEST_F(KillFloorScenePartsTest, TheFloorsHandOverAllTheWayToTheSky) {
    // The first floor is released by hand. Later ones must get canMove from the hand-over, which
    // the loop checks.
    underground->canMove = true;
    Game::animPoints.SetValue(1.0f);
    Frames(2);
    // Three hand-overs join four floors, so the last threshold is not used. For stage 0, a height
    // of 100 sets end on the underground floor; at 110 it is removed, three children remain and
    // the underwater floor is awake.
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        const float end = KillFloorRig::kStageMeters[static_cast<std::size_t>(stage)];
        // This reference is good only until the hand-over destroys the floor, so end is read
        // before the height goes past the threshold.
        LavaController& floor = FloorAt(0);
        Game::animPoints.SetValue(end);
        Frames(1);
        EXPECT_TRUE(floor.end);
        Game::animPoints.SetValue(end + 10.0f);
        Frames(2);
        // The old floor is gone, so the next one is now the first child.
        EXPECT_EQ(root->transform()->childCount(), 3 - stage);
        EXPECT_TRUE(FloorAt(0).gameObject()->activeSelf());
        EXPECT_TRUE(FloorAt(0).canMove);
    }
    EXPECT_TRUE(FloorAt(0).skyLava);
}

TEST_F(KillFloorScenePartsTest, TheFloorsLookHotWetOrSmokyWhereTheyShow) {
    struct Row {
        int floor;
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        bool (*looks)(platform::Color);
    };
    // The limits are loose, to accept animated or textured surfaces, yet black fails all four, so
    // a floor that is not drawn cannot pass. Smoke is told by being nearly grey: red and blue less
    // than 0.15 apart.
    const Row rows[] = {
        {0, "lava", [](platform::Color c) { return c.r > 0.35f && c.r > c.g && c.r > c.b + 0.2f; }},
        {1, "water", [](platform::Color c) { return c.b > c.r + 0.2f; }},
        {2, "fire", [](platform::Color c) { return c.r > c.b + 0.05f && c.r >= c.g; }},
        {3, "smoke", [](platform::Color c) { return c.r > 0.1f && std::fabs(c.r - c.b) < 0.15f; }},
    };
    // The colours are read back from the screen after ordinary ticks, so those ticks have to draw.
    platform::Graphics::SetDrawEveryFrame(true);
    // The surface is built at the floor's start position in its first frame, then follows the floor.
    Frames(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the floor under test stays active, so no other floor can supply the colour.
        for (int i = 0; i < 4; ++i) {
            FloorAt(i).gameObject()->SetActive(i == row.floor);
        }
        FloorAt(row.floor).transform()->localPosition.y = -2.0f;
        Frames(2);
        // Well inside the body, below the top line at -3.
        const platform::Color inside = Drawn(-4.5f);
        EXPECT_TRUE(row.looks(inside)) << inside.r << " " << inside.g << " " << inside.b;
        // Above the floor the view is untouched.
        const platform::Color above = Drawn(3.0f);
        // The camera clears to black, so almost no light may remain here. This catches a floor
        // that spills over the whole view.
        EXPECT_LT(above.r + above.g + above.b, 0.05f);
    }
}

}  // namespace
