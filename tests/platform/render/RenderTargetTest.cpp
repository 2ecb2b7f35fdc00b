/*
 * Checks the ways pixels get in and out of a render target: drawing and reading back, a round trip
 * through a PNG file, direct writes, and the pool of temporary targets. The last test leaves the
 * fixture's target aside and draws to the headless screen instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "RenderFixture.hpp"
#include "platform/render/Screen.hpp"

namespace platform::rendertest {
namespace {

TEST_F(RenderFixture, TargetReadsBackAndSurvivesPngRoundTrip) {
    camera->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    // The square spans 0.25 to 0.75 in world units, which is pixels 40 to 56 at 32 per unit. Pixel
    // (48, 48) is its middle and (10, 10) is background.
    AddSquare("red", Color::red(), {0.5f, 0.5f, 0.0f}, 0.5f);
    const auto picture = Shoot();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 64);

    const auto dir = std::filesystem::temp_directory_path() / ("render-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "target.png").string();
    ASSERT_TRUE(target->SavePNG(path));
    const auto loaded = Texture2D::LoadPNG(path);
    // The picture is in memory by now, so the folder can go before the checks that might end the
    // test.
    std::filesystem::remove_all(dir);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 64);
    EXPECT_EQ(loaded->height(), 64);
    EXPECT_EQ(loaded->GetPixel32(48, 48), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded->GetPixel32(10, 10), Color32(0, 255, 0, 255));
    EXPECT_EQ(loaded->GetPixel32(48, 48), At(*picture, 0.5f, 0.5f));
}

TEST_F(RenderFixture, WrittenPixelsReadBackAndBadSizesAreErrors) {
    Texture2D picture(64, 64);
    picture.Fill({10, 20, 30, 255});
    picture.SetPixel32(0, 0, {200, 100, 50, 255});
    target->WritePixels(picture);
    const auto back = target->ReadPixels();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixel32(0, 0), Color32(200, 100, 50, 255));
    EXPECT_EQ(back->GetPixel32(63, 63), Color32(10, 20, 30, 255));
    // A size that differs from the target's throws, while a file that cannot be loaded only gives
    // null.
    EXPECT_THROW(target->WritePixels(Texture2D(8, 8)), std::logic_error);
    EXPECT_FALSE(Texture2D::LoadPNG("/nonexistent/picture.png"));
}

TEST_F(RenderFixture, TemporaryPoolReusesReleasedTargets) {
    auto first = RenderTexture::GetTemporary(32, 16);
    // Kept to compare addresses, which shows whether the pool handed back the same object.
    RenderTexture* raw = first.get();
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);  // twice is once
    // Were the target pooled twice, two later callers could be given the same one.
    EXPECT_EQ(RenderTexture::pooledCount(), 1);
    auto other = RenderTexture::GetTemporary(16, 16);  // another size is not taken from the pool
    EXPECT_NE(other.get(), raw);
    auto again = RenderTexture::GetTemporary(32, 16);
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(RenderTexture::pooledCount(), 0);
}

TEST_F(RenderFixture, ScreenResolutionResizesTheHeadlessSurface) {
    // With no target texture the camera draws to the screen, so its aspect follows the new size:
    // 30 / 40 = 0.75.
    camera->targetTexture = nullptr;
    AddSquare("red", Color::red(), {0.0f, 0.0f, 0.0f}, 0.5f);
    Screen::SetResolution(30, 40, true);
    EXPECT_EQ(Screen::width(), 30);
    EXPECT_EQ(Screen::height(), 40);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
    Graphics::RenderFrame();
    const auto screen = Graphics::ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 30);
    EXPECT_EQ(screen->GetPixel32(15, 20), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace platform::rendertest
