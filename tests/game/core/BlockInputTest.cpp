#include "game/core/BlockInput.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/Game.hpp"
#include "game/core/UIdismiss.hpp"
#include "game/core/UnBlockInput.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

// An overlay canvas on a headless screen with one full-screen panel holding a button-sized image, and
// the real event system reading injected touches.
class BlockInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(540, 960);
        platform::InputSystem::Install();
        scene = std::make_unique<platform::Scene>("ui");
        canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        events = scene->CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
        panel = scene->CreateGameObject("Panel", canvas->transform());
        auto* rect = panel->AddComponent<platform::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        panel->AddComponent<platform::Image>();
        item = scene->CreateGameObject("Item", panel->transform());
        item->AddComponent<platform::RectTransform>()->SetSizeDelta({200.0f, 200.0f});
        item->AddComponent<platform::Image>();
    }
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    // Whether a touch at the screen's centre lands on some UI element, read in the frame it goes down.
    bool PressHits() {
        platform::Input::InjectTouchDown(3, {270.0f, 480.0f});
        scene->Tick(1.0f / 60.0f);
        const bool hit = events->IsPointerOverGameObject(platform::Input::GetTouch(0).fingerId);
        platform::Input::InjectTouchUp(3, {270.0f, 480.0f});
        scene->Tick(1.0f / 60.0f);
        scene->Tick(1.0f / 60.0f);
        return hit;
    }

    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* item = nullptr;
    platform::EventSystem* events = nullptr;
};

TEST_F(BlockInputTest, FiltersLetPressesThroughOrTakeThem) {
    ASSERT_TRUE(PressHits()) << "without a filter the images take the press";

    // Both the item and the panel behind it made transparent: the press reaches the game.
    item->AddComponent<BlockInput>();
    panel->AddComponent<BlockInput>();
    EXPECT_FALSE(PressHits());

    // A filter on a parent speaks for everything below it: an always-hittable item under a blocking
    // panel stays blocked, and is hit once the panel lets presses in.
    item->GetComponent<BlockInput>()->SetEnabled(false);
    item->AddComponent<UnBlockInput>();
    EXPECT_FALSE(PressHits());
    panel->GetComponent<BlockInput>()->SetEnabled(false);
    EXPECT_TRUE(PressHits());
}

TEST_F(BlockInputTest, APressOnTheCanvasClearsTheDismissFlag) {
    auto* dismiss = canvas->AddComponent<UIdismiss>();
    dismiss->CanDismiss = true;
    PressHits();
    EXPECT_FALSE(dismiss->CanDismiss) << "the press bubbles up to the canvas's handler";

    dismiss->CanDismiss = true;
    dismiss->DisableDismiss();
    EXPECT_FALSE(dismiss->CanDismiss);
}

}  // namespace
