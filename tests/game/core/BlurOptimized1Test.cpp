#include "game/core/BlurOptimized1.hpp"
#include "game/core/Game.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/render/Vector4.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

class BlurOptimized1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(64, 64);
        scene = std::make_unique<platform::Scene>("blur");
        platform::GameObject* object = scene->CreateGameObject("SnapshotCamera");
        camera = object->AddComponent<platform::Camera>();
        blur = object->AddComponent<BlurOptimized1>();
        blur->textures = {platform::RenderTexture::Create(32, 32), platform::RenderTexture::Create(32, 32)};
    }

    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    // The camera's picture: black with one white pixel in the middle.
    void PointTheCameraAtADot() {
        platform::Texture2D picture(32, 32);
        picture.Fill({0, 0, 0, 255});
        picture.SetPixel32(16, 16, {255, 255, 255, 255});
        blur->textures[0]->WritePixels(picture);
        camera->targetTexture = blur->textures[0];
    }

    std::unique_ptr<platform::Scene> scene;
    platform::Camera* camera = nullptr;
    BlurOptimized1* blur = nullptr;
};

TEST_F(BlurOptimized1Test, BlursTheCamerasPictureIntoTheSecondTexture) {
    PointTheCameraAtADot();
    blur->PrepareRenderCamera(0xFFu, false);
    const auto& result = blur->RenderBlurredImage(false);

    ASSERT_EQ(&result, &blur->textures);
    const auto blurred = result[1]->ReadPixels();
    ASSERT_NE(blurred, nullptr);
    EXPECT_LT(blurred->GetPixel32(16, 16).r, 200);  // the dot spread out
    EXPECT_GT(blurred->GetPixel32(18, 16).r, 0);
    EXPECT_EQ(blurred->GetPixel32(0, 0).r, 0);
    // The sharp picture is left as it was.
    EXPECT_EQ(result[0]->ReadPixels()->GetPixel32(16, 16).r, 255);
}

struct ParameterCase {
    const char* name;
    int downsample;
    float blurSize;
    int iterations;
    float spread;  // "_Parameter" after the blur: (spread, -spread, 0, 0)
};

class BlurOptimized1ParameterTest : public BlurOptimized1Test,
                                    public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(BlurOptimized1ParameterTest, ParameterGrowsByOneReducedPixelPerIteration) {
    const ParameterCase& c = GetParam();
    blur->downsample = c.downsample;
    blur->blurSize = c.blurSize;
    blur->blurIterations = c.iterations;
    PointTheCameraAtADot();
    blur->RenderBlurredImage(true);

    const platform::Vector4 parameter = blur->blurMaterial->GetVector("_Parameter");
    EXPECT_FLOAT_EQ(parameter.x, c.spread);
    EXPECT_FLOAT_EQ(parameter.y, -c.spread);
    EXPECT_FLOAT_EQ(parameter.z, 0.0f);
    EXPECT_FLOAT_EQ(parameter.w, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Settings, BlurOptimized1ParameterTest,
                         ::testing::Values(ParameterCase{"Defaults", 1, 3.0f, 2, 2.5f},  // 1.5, then 2.5
                                           ParameterCase{"OneIteration", 1, 3.0f, 1, 1.5f},
                                           // the downsample's spread
                                           ParameterCase{"NoIterations", 1, 3.0f, 0, 1.5f},
                                           ParameterCase{"QuarterSize", 2, 3.0f, 2, 1.75f},
                                           ParameterCase{"FullSizeThreeIterations", 0, 2.0f, 3, 4.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(BlurOptimized1Test, GameBlurSwitchesItsCameraOffAndUiBlurLeavesItOn) {
    for (const bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "ui" : "game");
        camera->SetEnabled(false);
        blur->PrepareRenderCamera(0b1010u, ui);
        EXPECT_EQ(camera->cullingMask, 0b1010u);
        EXPECT_EQ(camera->enabled(), !ui);  // the UI camera is not switched on for its snapshot

        camera->SetEnabled(true);
        PointTheCameraAtADot();
        blur->RenderBlurredImage(ui);
        EXPECT_EQ(camera->enabled(), ui);
        EXPECT_EQ(camera->targetTexture, nullptr);
    }
}

TEST_F(BlurOptimized1Test, MaterialIsMadeOnceFromTheSceneShaderOrTheBuiltIn) {
    blur->PrepareRenderCamera(1u, true);
    const std::shared_ptr<platform::Material> first = blur->blurMaterial;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->shader(), &BlurOptimized1::FastBlurShader());
    blur->PrepareRenderCamera(1u, true);
    EXPECT_EQ(blur->blurMaterial, first);

    BlurOptimized1* other = scene->CreateGameObject("Other")->AddComponent<BlurOptimized1>();
    other->gameObject()->AddComponent<platform::Camera>();
    other->blurShader = platform::Shader::Find("Sprites/Default");
    other->PrepareRenderCamera(1u, true);
    EXPECT_EQ(&other->blurMaterial->shader(), other->blurShader);
}

TEST_F(BlurOptimized1Test, CameraWithoutATargetIsAnError) {
    EXPECT_THROW(blur->RenderBlurredImage(true), std::logic_error);
    camera->targetTexture = blur->textures[0];
    blur->textures[1] = nullptr;
    EXPECT_THROW(blur->RenderBlurredImage(true), std::logic_error);
}

}  // namespace
