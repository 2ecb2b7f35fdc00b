/*
 * Checks how a camera converts between screen pixels, viewport fractions and world positions, and
 * how the main camera is picked. Each test gets a fresh headless 540 x 960 screen and a scene with
 * one tagged camera. The expected values follow from that camera's position and its orthographic
 * size, which is half the height of the view.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Screen.hpp"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        Graphics::InitHeadless(540, 960);
        scene = std::make_unique<Scene>("camera-test");
        GameObject* object = scene->CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        // Away from the origin, so a conversion that left out the camera's position would fail.
        object->transform()->localPosition = {1.0f, 2.0f, -10.0f};
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 6.4f;
    }
    void TearDown() override {
        // The scene goes before the reset, so its objects are gone when the modules return to
        // their start-up state.
        scene.reset();
        ResetProcessState();
    }

    std::unique_ptr<Scene> scene;
    // Points into the scene, so it must not be used once the scene is destroyed.
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PortraitScreenGivesItsAspectAndExtent) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    // The top-right corner of the screen is half the view's size from the camera, in both directions.
    const Vector3 corner = camera->ScreenToWorldPoint({540.0f, 960.0f, 10.0f});
    // Half the width is 6.4 * 0.5625 = 3.6, so the corner lies at x = 4.6 and y = 8.4. A depth of
    // 10 from a camera at z = -10 gives z = 0.
    EXPECT_NEAR(corner.x, 1.0f + 6.4f * 0.5625f, 1e-4f);
    EXPECT_NEAR(corner.y, 2.0f + 6.4f, 1e-4f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-4f);
    const Vector3 centre = camera->ScreenToWorldPoint({270.0f, 480.0f, 0.0f});
    EXPECT_NEAR(centre.x, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 2.0f, 1e-4f);

    // A target texture takes the screen's place as the source of the size: 200 / 100 = 2.
    camera->targetTexture = RenderTexture::Create(200, 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 200);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // The last point lies outside the screen and at depth 0, so the conversions must not clamp.
    // The depths differ to show that z survives the round trip.
    const Vector3 screens[] = {
        {0.0f, 0.0f, 10.0f}, {540.0f, 960.0f, 10.0f}, {100.0f, 700.0f, 5.0f}, {-40.0f, 1200.0f, 0.0f}};
    for (const Vector3& s : screens) {
        const Vector3 world = camera->ScreenToWorldPoint(s);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-4f);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(viewport.x, s.x / 540.0f, 1e-4f);
        EXPECT_NEAR(viewport.y, s.y / 960.0f, 1e-4f);
        const Vector3 again = camera->ViewportToWorldPoint(viewport);
        EXPECT_NEAR(again.x, world.x, 1e-4f);
        EXPECT_NEAR(again.y, world.y, 1e-4f);
    }
    // y counts up from the bottom of the screen.
    EXPECT_LT(camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y,
              camera->ScreenToWorldPoint({0.0f, 10.0f, 0.0f}).y);
}

TEST_F(CameraTest, RotatedCameraTurnsItsView) {
    camera->transform()->localRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Screen right now points along world up.
    const Vector3 right = camera->ScreenToWorldPoint({540.0f, 480.0f, 10.0f});
    // The quarter turn moves the half width of 3.6 from x to y, so x stays 1 and y becomes 5.6.
    EXPECT_NEAR(right.x, 1.0f, 1e-3f);
    EXPECT_NEAR(right.y, 2.0f + 6.4f * 0.5625f, 1e-3f);
    const Vector3 back = camera->WorldToScreenPoint(right);
    EXPECT_NEAR(back.x, 540.0f, 1e-2f);
    EXPECT_NEAR(back.y, 480.0f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject* other = scene->CreateGameObject("Other");
    other->SetTag("MainCamera");
    Camera* second = other->AddComponent<Camera>();
    GameObject* untagged = scene->CreateGameObject("UI Camera");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Three cameras exist, but one is disabled and one sits on an inactive object. The untagged
    // one is still listed, though it can't be main.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace platform
