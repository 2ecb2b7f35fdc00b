/*
 * Checks when a frame is drawn and what ends up in it. The render system is installed among the
 * scene manager's systems, so ticking the scene can lead to drawing, while other tests ask for a
 * frame or a single camera's picture directly. Results are read from a PNG capture, from the
 * screen or from a render texture, depending on where the camera draws.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "RenderFixture.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/render/Blur.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/RenderSystem.hpp"

namespace platform::rendertest {
namespace {

// Turns its sprite green after everything else has moved for the frame.
class LateTint : public Component {
  public:
    // The object must also carry a SpriteRenderer, since the result is used directly.
    void LateUpdate() override { GetComponent<SpriteRenderer>()->color = Color::green(); }
};

// Draws a 10 x 10 pixel square at a screen position, the way a screen-space UI graphic would.
class OverlaySquare : public Renderer {
  public:
    Vector2 at;
    Color color = Color::white();
    // Keeps the square out of the cameras' own pictures and has it drawn in screen pixels
    // afterwards.
    bool DrawsOnScreenOverlay() const override { return true; }
    void Draw(RenderContext& context) override {
        // The corners run counter-clockwise from the bottom left, with y counting upwards.
        context.DrawQuad({Vector3(at.x, at.y, 0.0f), Vector3(at.x + 10.0f, at.y, 0.0f),
                          Vector3(at.x + 10.0f, at.y + 10.0f, 0.0f), Vector3(at.x, at.y + 10.0f, 0.0f)},
                         {0.0f, 0.0f, 1.0f, 1.0f}, color, drawMaterial(), nullptr);
    }
};

class FrameHookTest : public RenderFixture {
  protected:
    // The base set-up comes first because it provides the camera. Clearing the target sends that
    // camera to the screen, which is what captures and ReadScreen show.
    void SetUp() override {
        RenderFixture::SetUp();
        camera->targetTexture = nullptr;
        RenderSystem::Install();
        // The process id keeps test processes running side by side from sharing, and deleting, one
        // folder.
        dir = std::filesystem::temp_directory_path() / ("render-frame-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        for (const auto& system : SceneManager::Systems()) {
            if (dynamic_cast<RenderSystem*>(system.get()) != nullptr) {
                SceneManager::RemoveSystem(system.get());
                // Stops at the first match, because the removal may change the list being walked
                // and Install adds the system only once.
                break;
            }
        }
        RenderFixture::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(FrameHookTest, HeadlessFramesAreDrawnOnlyWhenAskedAfterLateUpdate) {
    SpriteRenderer* square = AddSquare("square", Color::red(), {}, 2.0f);
    square->gameObject()->AddComponent<LateTint>();
    const std::size_t systems = SceneManager::Systems().size();
    // SetUp has already installed the system, so both calls must return that same object and leave
    // the number of systems as it was.
    EXPECT_EQ(&RenderSystem::Install(), &RenderSystem::Install());  // installed once
    EXPECT_EQ(SceneManager::Systems().size(), systems);

    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(Graphics::lastFrameStats().cameras, 0);  // headless: nobody asked for this frame
    EXPECT_FALSE(square->isVisible());

    // The request must come before the tick that is to draw it.
    const std::string path = (dir / "frame.png").string();
    Graphics::RequestCapture(path);
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(Graphics::lastFrameStats().cameras, 1);
    // Visibility follows drawing: it was false after the tick that drew nothing.
    EXPECT_TRUE(square->isVisible());
    const auto shot = Texture2D::LoadPNG(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->GetPixel32(32, 32), Color32(0, 255, 0, 255));  // LateUpdate's change is in the picture

    scene->Tick(1.0f / 60.0f);  // the request was for one frame only
    EXPECT_EQ(Graphics::lastFrameStats().cameras, 1);
    Graphics::SetDrawEveryFrame(true);
    scene->Tick(1.0f / 60.0f);
    EXPECT_GT(Graphics::lastFrameStats().batches, 0);
}

TEST_F(FrameHookTest, OverlayRenderersDrawInScreenPixelsAfterTheCameras) {
    AddSquare("world", Color::red(), {}, 2.0f);
    auto* overlay = scene->CreateGameObject("overlay")->AddComponent<OverlaySquare>();
    // Covers x from 2 to 12 and y from 50 to 60. The pixel (6, 55) is inside it, while (6, 20) is
    // below it and shows the world.
    overlay->at = {2.0f, 50.0f};
    overlay->color = Color::blue();
    Graphics::RenderFrame();
    const auto screen = Graphics::ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetPixel32(6, 55), Color32(0, 0, 255, 255));  // over the world, bottom-left origin
    EXPECT_EQ(screen->GetPixel32(6, 20), Color32(255, 0, 0, 255));
    // Cameras do not draw it into their targets.
    camera->targetTexture = target;
    const auto picture = Shoot();
    EXPECT_EQ(picture->GetPixel32(6, 55), Color32(255, 0, 0, 255));
}

TEST_F(FrameHookTest, SnapshotOfADisabledCameraIsBlurredIntoAnotherTarget) {
    AddSquare("bright", Color::white(), {}, 0.25f);
    camera->SetEnabled(false);
    camera->targetTexture = target;
    camera->Render();  // snapshots draw even from a disabled camera
    auto blurred = RenderTexture::Create(64, 64);
    Blur::Apply(*target, *blurred, {});
    const auto sharp = target->ReadPixels();
    const auto soft = blurred->ReadPixels();
    EXPECT_EQ(sharp->GetPixel32(32, 32).r, 255);
    EXPECT_EQ(sharp->GetPixel32(32, 40).r, 0);
    EXPECT_LT(soft->GetPixel32(32, 32).r, 255);
    // Row 40 is outside the square, as the sharp picture's 0 shows, so light found here was spread
    // by the blur.
    EXPECT_GT(soft->GetPixel32(32, 40).r, 0);
}

}  // namespace
}  // namespace platform::rendertest
