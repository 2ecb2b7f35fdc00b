/*
 * Checks how a sprite's part of an atlas becomes a texture of its own, first through the static
 * copy function and then through a whole component in a ticking scene. Both tests draw on an atlas
 * whose colours encode pixel positions, so a wrong offset, a swapped axis or a flipped row shows
 * up as a wrong colour. The scene test resets the process state on both sides, so nothing it
 * creates reaches its neighbours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "game/core/UIMeshRenderer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

using platform::Color32;
using platform::Rect;

// An 8 x 4 atlas whose every pixel tells where it is: red = x, green = y.
std::shared_ptr<platform::Texture2D> Atlas() {
    auto atlas = platform::Texture2D::Create(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            atlas->SetPixel32(x, y,
                              Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255));
        }
    }
    return atlas;
}

TEST(UIMeshRendererTest, ASpritesCopyHoldsThePixelsOfItsRectAlone) {
    // The rect covers columns 3 to 6 and rows 1 to 2. Its offsets and its sides all differ, so
    // mixing up x with y, or width with height, cannot pass.
    const auto sprite = platform::Sprite::Create(Atlas(), Rect(3.0f, 1.0f, 4.0f, 2.0f));
    const auto copy = UIMeshRenderer::textureFromSprite(sprite.get());
    ASSERT_EQ(copy->width(), 4);
    ASSERT_EQ(copy->height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(copy->GetPixel32(x, y),
                      Color32(static_cast<std::uint8_t>(3 + x), static_cast<std::uint8_t>(1 + y), 7, 255))
                << x << ", " << y;
        }
    }
    EXPECT_THROW(UIMeshRenderer::textureFromSprite(nullptr), std::logic_error);
}

TEST(UIMeshRendererTest, ItsFirstFrameFeedsEachSpriteIntoItsNamedSlot) {
    platform::ResetProcessState();
    {
        platform::Scene scene("Feed");
        platform::GameObject* object = scene.CreateGameObject("Mesh");
        object->AddComponent<platform::RectTransform>();
        auto* image = object->AddComponent<platform::Image>();
        image->material = platform::Material::Create("Sprites/Default");
        auto* feed = object->AddComponent<UIMeshRenderer>();
        const auto atlas = Atlas();
        // Names and sprites pair up by index, and both are set before the first tick because that
        // frame does the feeding.
        feed->ShaderInputs = {"_Left", "_Right"};
        feed->sprites = {platform::Sprite::Create(atlas, Rect(0.0f, 0.0f, 2.0f, 2.0f)),
                         platform::Sprite::Create(atlas, Rect(6.0f, 2.0f, 2.0f, 2.0f))};
        scene.Tick(1.0f / 60.0f);
        const auto left = std::dynamic_pointer_cast<platform::Texture2D>(
            image->material->GetTexture(platform::Material::PropertyToID("_Left")));
        const auto right = std::dynamic_pointer_cast<platform::Texture2D>(
            image->material->GetTexture(platform::Material::PropertyToID("_Right")));
        ASSERT_TRUE(left);
        ASSERT_TRUE(right);
        EXPECT_EQ(left->GetPixel32(1, 1), Color32(1, 1, 7, 255));
        // The right sprite starts at (6, 2), so its pixel (1, 1) is atlas pixel (7, 3).
        EXPECT_EQ(right->GetPixel32(1, 1), Color32(7, 3, 7, 255));
        EXPECT_NE(left, atlas) << "a copy, not the atlas itself";
    }
    // The scene has left its scope by now, so the state is reset with no live objects depending on
    // it.
    platform::ResetProcessState();
}

}  // namespace
