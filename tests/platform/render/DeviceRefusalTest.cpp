#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "RenderFixture.hpp"
#include "platform/engine/Log.hpp"

namespace platform::rendertest {
namespace {

// A picture the device will not take, as it would refuse one past its size limit.
class RefusedPicture : public Texture2D {
  public:
    RefusedPicture() : Texture2D(4, 4) { Fill({255, 255, 255, 255}); }
    int attempts = 0;

  protected:
    SDL_Texture* CreateNative(SDL_Renderer*) override {
        ++attempts;
        SDL_SetError("too large");
        return nullptr;
    }
};

// A camera target the device makes but cannot draw into: switching to it fails in SDL itself.
class StaticTarget : public RenderTexture {
  public:
    StaticTarget() : RenderTexture(64, 64) {}

  protected:
    SDL_Texture* CreateNative(SDL_Renderer* device) override {
        return SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(), height());
    }
};

int LinesWith(const ScopedLogCapture& log, std::string_view text) {
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [text](const auto& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

TEST_F(RenderFixture, RefusedTextureIsTriedAndLoggedOncePerSizeAndDevice) {
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    auto picture = std::make_shared<RefusedPicture>();
    SpriteRenderer* square = AddSquare("refused", Color::white(), {0.0f, 0.0f, 0.0f});
    square->sprite = Sprite::Create(picture, {0.5f, 0.5f}, 4.0f);
    ScopedLogCapture log;
    std::shared_ptr<Texture2D> shot;
    for (int frame = 0; frame < 3; ++frame) {
        shot = Shoot();
    }
    EXPECT_EQ(picture->attempts, 1);
    EXPECT_EQ(LinesWith(log, "refused a 4 x 4 texture"), 1);
    EXPECT_TRUE(picture->refused());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(At(*shot, 0.0f, 0.0f), Color32(0, 0, 255, 255));  // nothing drawn in its place

    picture->Resize(2, 2);  // another size may fit
    Shoot();
    EXPECT_EQ(picture->attempts, 2);
    Graphics::InitHeadless(64, 64);  // and another device may take it
    Shoot();
    EXPECT_EQ(picture->attempts, 3);
    EXPECT_EQ(LinesWith(log, "refused a"), 3);
}

// Before the check, a refused switch left the device on the screen, and this camera cleared it red.
TEST_F(RenderFixture, CameraWhoseTargetCannotBeDrawnIntoDrawsNowhere) {
    camera->targetTexture = nullptr;  // the screen camera
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    GameObject* other = scene->CreateGameObject("Other");
    other->transform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* broken = other->AddComponent<Camera>();
    broken->depth = 1.0f;
    broken->backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    auto brokenTarget = std::make_shared<StaticTarget>();
    broken->targetTexture = brokenTarget;
    AddSquare("green", Color::green(), {0.0f, 0.0f, 0.0f});

    ScopedLogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        Graphics::RenderFrame();
    }
    EXPECT_EQ(LinesWith(log, "refused a render target"), 1);
    EXPECT_EQ(Graphics::lastFrameStats().cameras, 1);
    const auto screen = Graphics::ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetPixel32(2, 2), Color32(0, 0, 255, 255));
    EXPECT_EQ(screen->GetPixel32(32, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(brokenTarget->ReadPixels(), nullptr);  // not the screen's pixels under its name
}

}  // namespace
}  // namespace platform::rendertest
