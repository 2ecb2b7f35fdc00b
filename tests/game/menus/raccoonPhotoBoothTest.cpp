/*
 * Checks that the photo booth saves its camera's view as a PNG in a screenshots folder, named by
 * size and local time, and that the photo model takes up a named pose. The fixture sets up
 * headless graphics, a pinned local clock and a scene in which camera and booth share one object.
 * The pinned clock makes file names predictable, and saved pictures are read back from disk and
 * judged by size and pixel.
 */
#include "game/menus/raccoonPhotoBooth.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "game/menus/raccoonPhotoModel.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Texture2D.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

namespace {

using namespace std::chrono_literals;

// Month, day, minute and second have one digit each, so the expected file name also shows the zero
// padding: 03-05 and 07-09.
const std::chrono::local_seconds kFifthOfMarch =
    std::chrono::local_days{std::chrono::year{2024} / 3 / 5} + 14h + 7min + 9s;

class RaccoonPhotoBoothTest : public TempPrefs {
  protected:
    void SetUp() override {
        // The reset comes first, so that it clears what an earlier test left and not the set-up
        // made below.
        platform::ResetProcessState();
        TempPrefs::SetUp();
        platform::Graphics::InitHeadless(64, 64);
        platform::Device::SetLocalNow(kFifthOfMarch);
        platform::GameObject* object = scene->CreateGameObject("BoothCamera");
        camera = object->AddComponent<platform::Camera>();
        camera->backgroundColor = platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
        // With the camera disabled, a picture has to come from the booth rendering it on request.
        camera->SetEnabled(false);
        booth = object->AddComponent<raccoonPhotoBooth>();
        // Unequal sides, so that a swap of width and height would show in the name and in the
        // saved picture.
        booth->pictureWidth = 512;
        booth->pictureHeight = 256;
    }
    void TearDown() override {
        // The scene is destroyed before the process-wide state is reset, so its objects do not
        // outlive what they may use.
        scene.reset();
        platform::ResetProcessState();
        TempPrefs::TearDown();
    }
    std::filesystem::path Screenshots() const { return folder / "screenshots"; }
    // The iterator throws when the folder does not exist, so this is called only after a capture
    // has made it.
    int Pictures() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Screenshots())) {
            ++count;
        }
        return count;
    }

    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>("Booth");
    platform::Camera* camera = nullptr;
    raccoonPhotoBooth* booth = nullptr;
};

TEST_F(RaccoonPhotoBoothTest, ThePictureIsNamedBySizeAndLocalTime) {
    EXPECT_EQ(raccoonPhotoBooth::fileName(512, 256), "screen_512x256_2024-03-05_14-07-09.png");
    // Late in the day and year, with one-digit sizes: the sizes are written without padding.
    platform::Device::SetLocalNow(std::chrono::local_days{std::chrono::year{2031} / 12 / 31} + 23h + 59min +
                                  58s);
    EXPECT_EQ(raccoonPhotoBooth::fileName(7, 3), "screen_7x3_2031-12-31_23-59-58.png");
}

TEST_F(RaccoonPhotoBoothTest, ACaptureMakesTheFolderAndSavesTheCamerasPicture) {
    // The folder has to be missing at first, or the test would not show that the capture makes it.
    ASSERT_FALSE(std::filesystem::exists(Screenshots()));
    const std::filesystem::path saved = booth->Capture();
    const std::filesystem::path expected = Screenshots() / "screen_512x256_2024-03-05_14-07-09.png";
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(booth->path, expected.string());
    const auto picture = platform::Texture2D::LoadPNG(expected.string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 256);
    // The scene has nothing to draw, so the background colour fills the picture and one pixel can
    // stand for it.
    const platform::Color32 middle = picture->GetPixel32(256, 128);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 0);
    EXPECT_EQ(middle.a, 255);

    // Within the same second the new picture replaces the old one.
    camera->backgroundColor = platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
    // The clock has not moved, so the name is the same. The change from red to blue tells a
    // rewritten file from an untouched one, which the count of 1 alone could not.
    EXPECT_EQ(booth->Capture(), expected);
    EXPECT_EQ(Pictures(), 1);
    EXPECT_EQ(platform::Texture2D::LoadPNG(expected.string())->GetPixel32(256, 128).b, 255);
}

TEST_F(RaccoonPhotoBoothTest, TheTestSwitchTakesOnePictureAtTheEndOfTheFrame) {
    // One frame passes with the switch off, so the request reaches a booth that is already
    // running.
    scene->Tick(1.0f / 60.0f);
    booth->test = true;
    scene->Tick(1.0f / 60.0f);
    EXPECT_FALSE(booth->test);
    EXPECT_TRUE(std::filesystem::exists(Screenshots() / "screen_512x256_2024-03-05_14-07-09.png"));
    // The clock moves on so that an unwanted second picture would get its own name and raise the
    // count to 2; at the old time it would replace the first and go unseen.
    platform::Device::SetLocalNow(kFifthOfMarch + 1s);
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(Pictures(), 1) << "one picture per request";
}

TEST_F(RaccoonPhotoBoothTest, WithoutAPlaceToKeepItNoPictureIsSaved) {
    // Removing a path that does not exist is no error, so this works whether or not the folder was
    // made before.
    std::filesystem::remove_all(Screenshots());
    {
        std::ofstream blocker(Screenshots());  // a file where the folder should be
    }
    // The failure is reported as an empty path, not as an exception.
    EXPECT_TRUE(booth->Capture().empty());
}

TEST_F(RaccoonPhotoBoothTest, TheModelHoldsItsPoseAndAnUnknownPoseLeavesItAsItStands) {
    platform::GameObject* object = scene->CreateGameObject("Model");
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(RaccoonSkeleton::Data());
    auto* model = object->AddComponent<raccoonPhotoModel>();
    model->skeletonRenderer = skeleton;
    // Copies the bones' rotations, so that a later pose can be compared with this one as plain
    // numbers.
    const auto rotations = [&] {
        std::vector<float> all;
        for (const auto& bone : skeleton->skeleton()->bones()) {
            all.push_back(bone->rotation);
        }
        return all;
    };
    const std::vector<float> standing = rotations();

    model->fillAnimationName = "no such pose";
    model->Pose();
    EXPECT_EQ(model->fillAnimation, nullptr);
    // Exact comparison of floats is right here, since bones that were not touched keep the very
    // same values.
    EXPECT_EQ(rotations(), standing);

    model->fillAnimationName = std::string(RaccoonSkeleton::kSwingRight);
    model->fill = 0.3f;
    model->Pose();
    EXPECT_NE(model->fillAnimation, nullptr);
    EXPECT_NE(rotations(), standing);
}

}  // namespace
