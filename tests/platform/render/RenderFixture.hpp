#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform::rendertest {

/// A headless device, a scene, and a camera at (0, 0, -10) seeing 2 x 2 world units on a 64 x 64 target:
/// 32 target pixels per world unit, world (0, 0) at pixel (32, 32).
class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        Graphics::InitHeadless(64, 64);
        scene = std::make_unique<Scene>("render-test");
        target = RenderTexture::Create(64, 64);
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        camera->targetTexture = target;
    }

    void TearDown() override {
        scene.reset();
        ResetProcessState();
    }

    /// A white square one world unit across (4 pixels at 4 pixels per unit).
    static std::shared_ptr<Sprite> WhiteSquare() {
        auto texture = Texture2D::Create(4, 4);
        texture->Fill({255, 255, 255, 255});
        return Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);
    }

    SpriteRenderer* AddSquare(const char* name, Color color, Vector3 position, float scale = 1.0f) {
        GameObject* object = scene->CreateGameObject(name);
        object->transform()->localPosition = position;
        object->transform()->localScale = {scale, scale, 1.0f};
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = WhiteSquare();
        renderer->color = color;
        return renderer;
    }

    /// Draws the camera and reads its target back.
    std::shared_ptr<Texture2D> Shoot() {
        camera->Render();
        auto picture = target->ReadPixels();
        EXPECT_NE(picture, nullptr);
        return picture;
    }

    /// The pixel under a world point, read from a picture of the camera's target.
    Color32 At(const Texture2D& picture, float worldX, float worldY) const {
        const Vector3 screen = camera->WorldToScreenPoint({worldX, worldY, 0.0f});
        return picture.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::unique_ptr<Scene> scene;
    std::shared_ptr<RenderTexture> target;
    Camera* camera = nullptr;
};

inline bool Near(Color32 actual, Color32 expected, int tolerance = 8) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
           close(actual.a, expected.a);
}

}  // namespace platform::rendertest
