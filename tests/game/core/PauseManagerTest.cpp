/*
 * Checks a pause panel that hides itself in its first frame and, while its dialog is active, turns
 * the gear's rotation into the rope's horizontal texture offset. The fixture builds the hierarchy
 * and wires the manager's pointers by hand; the scene owns the objects behind them. Tests set a
 * rotation, tick a frame and read the rope's rectangle.
 */
#include "game/core/Game.hpp"
#include "game/core/PauseManager.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

class PauseManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        scene = std::make_unique<platform::Scene>("Game");
        panel = scene->CreateGameObject("PausePanel");
        platform::GameObject* dialog = scene->CreateGameObject("Dialog", panel->transform());
        gear = scene->CreateGameObject("Gear", dialog->transform())->AddComponent<platform::RectTransform>();
        rope = scene->CreateGameObject("Rope", dialog->transform())->AddComponent<platform::RawImage>();
        // The starting x differs from every expected offset, and the other three values are
        // distinctive, so the test can tell what was overwritten and what was kept.
        rope->uvRect = {0.3f, 0.1f, 6.5f, 1.0f};
        manager = panel->AddComponent<PauseManager>();
        manager->modal = dialog;
        manager->gear = gear;
        manager->rope = rope;
    }
    void TearDown() override {
        // The scene goes first, so components are destroyed before the static state they may use
        // is reset.
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }

    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* panel = nullptr;
    platform::RectTransform* gear = nullptr;
    platform::RawImage* rope = nullptr;
    PauseManager* manager = nullptr;
};

TEST_F(PauseManagerTest, PanelHidesInItsFirstFrame) {
    Frame();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PauseManagerTest, RopeOffsetFollowsTheGearsRotation) {
    // This frame uses up the panel's one-time hiding; without it, showing the panel would be
    // undone by the next tick.
    Frame();
    panel->SetActive(true);  // the menu shows it
    struct Case {
        platform::Quaternion rotation;
        float offset;
    };
    // The offset is the quaternion's z component divided by 200, not an angle: a half turn has z =
    // 1 and gives 0.005, while 90 degrees has z = sin 45° = 0.7071 and gives about 0.0035.
    for (const Case c : {Case{platform::Quaternion::identity(), 0.0f}, Case{{0.0f, 0.0f, 1.0f, 0.0f}, 0.005f},
                         Case{platform::Quaternion::Euler(0.0f, 0.0f, 90.0f), 0.70710678f / 200.0f}}) {
        gear->transform()->localRotation = c.rotation;
        Frame();
        EXPECT_FLOAT_EQ(rope->uvRect.x, c.offset) << c.rotation.z;
        EXPECT_FLOAT_EQ(rope->uvRect.y, 0.1f);
        EXPECT_FLOAT_EQ(rope->uvRect.width, 6.5f);
        EXPECT_FLOAT_EQ(rope->uvRect.height, 1.0f);
    }

    // Only while the dialog shows.
    manager->modal->SetActive(false);
    gear->transform()->localRotation = platform::Quaternion::identity();
    Frame();
    // The identity rotation would have given 0, so keeping the offset of the 90-degree turn shows
    // that no update ran.
    EXPECT_FLOAT_EQ(rope->uvRect.x, 0.70710678f / 200.0f);
}

}  // namespace
