#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// A window on SDL's display-less driver: the window code runs (with its software fallback) on any machine.
class WindowModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ResetProcessState();
        ASSERT_TRUE(Graphics::InitWindow("test", 100, 200));
        scene = std::make_unique<Scene>("window-test");
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::black();
        auto texture = Texture2D::Create(64, 64);
        texture->Fill({255, 0, 0, 255});
        auto* square = scene->CreateGameObject("square")->AddComponent<SpriteRenderer>();
        square->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 64.0f);
    }
    void TearDown() override {
        scene.reset();
        ResetProcessState();
    }

    std::unique_ptr<Scene> scene;
    Camera* camera = nullptr;
};

TEST_F(WindowModeTest, FrameIsDrawnAtTheScreenSizeAndReadBack) {
    EXPECT_TRUE(Graphics::HasWindow());
    EXPECT_TRUE(Graphics::drawEveryFrame());
    EXPECT_EQ(Screen::width(), 100);
    EXPECT_EQ(Screen::height(), 200);
    Graphics::RenderFrame();
    const auto shot = Graphics::ReadScreen();
    Graphics::Present();
    // A frame of the window's size is drawn straight into it: no offscreen frame to switch to and copy.
    EXPECT_EQ(Graphics::lastFrameStats().targetSwitches, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 100);
    EXPECT_EQ(shot->height(), 200);
    EXPECT_EQ(shot->GetPixel32(50, 100), Color32(255, 0, 0, 255));
    EXPECT_EQ(shot->GetPixel32(50, 2), Color32(0, 0, 0, 255));
}

TEST_F(WindowModeTest, ResizingFollowsTheWindowUntilAResolutionIsChosen) {
    Graphics::WindowResized(120, 160);
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 160);
    Screen::SetResolution(50, 100, true);
    EXPECT_EQ(Screen::width(), 50);
    EXPECT_TRUE(Screen::fullScreen());
    Graphics::WindowResized(300, 300);  // the window scales the chosen resolution now
    EXPECT_EQ(Screen::width(), 50);
    EXPECT_EQ(Screen::height(), 100);
    Graphics::RenderFrame();
    const auto shot = Graphics::ReadScreen();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 50);
    EXPECT_EQ(shot->GetPixel32(25, 50), Color32(255, 0, 0, 255));
    Graphics::Present();
    Graphics::RenderFrame();  // once the offscreen frame exists: to it, and back to the window to copy it
    Graphics::Present();
    EXPECT_EQ(Graphics::lastFrameStats().targetSwitches, 2);
    Screen::SetResolution(0, 100, false);  // ignored
    EXPECT_EQ(Screen::width(), 50);
}

}  // namespace
}  // namespace platform
