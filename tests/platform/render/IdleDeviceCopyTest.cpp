#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/engine/Time.hpp"

namespace platform::rendertest {
namespace {

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
    }
}

TEST_F(RenderFixture, AnIdlePictureLosesItsDeviceCopyAndIsSentAgainWhenDrawn) {
    SpriteRenderer* square = AddSquare("square", Color::white(), {0.0f, 0.0f, 0.0f});
    square->sprite->texture()->NativeTexture();
    ASSERT_TRUE(Near(At(*Shoot(), 0.0f, 0.0f), {255, 255, 255, 255}));
    const std::size_t drawn = Texture::NativeCount();  // the picture and the camera's target

    RunFrames(10);
    Texture::DropIdleNatives(30);
    EXPECT_EQ(Texture::NativeCount(), drawn) << "drawn too recently to go";

    RunFrames(40);
    Texture::DropIdleNatives(30);
    EXPECT_EQ(Texture::NativeCount(), drawn - 1) << "the picture goes; the render target keeps its copy";

    // Changed while it had no device copy: the next draw sends the new pixels.
    auto& picture = dynamic_cast<Texture2D&>(*square->sprite->texture());
    picture.Fill({255, 0, 0, 255});
    EXPECT_TRUE(Near(At(*Shoot(), 0.0f, 0.0f), {255, 0, 0, 255}));
    EXPECT_EQ(Texture::NativeCount(), drawn);
}

}  // namespace
}  // namespace platform::rendertest
