/*
 * Takes a picture of the posed model with the booth's camera and saves it as a PNG. A request
 * passes through one frame: Update turns test into takeScreen, LateUpdate starts the coroutine,
 * and that calls Capture at the end of the frame. Capture can also be called directly, and it
 * makes the render texture and backdrop sprite on first use.
 */
#include "game/menus/raccoonPhotoBooth.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/menus/raccoonPhotoModel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <fmt/format.h>

#include <chrono>
#include <system_error>

void raccoonPhotoBooth::Start() {
    OVcamera = gameObject();
}

void raccoonPhotoBooth::Update() {
    if (test) {
        test = false;
        takeScreen = true;
    }
}

void raccoonPhotoBooth::LateUpdate() {
    if (takeScreen) {
        takeScreen = false;
        StartCoroutine(TakeScreenShot());
    }
}

platform::Routine raccoonPhotoBooth::TakeScreenShot() {
    co_await platform::WaitForEndOfFrame();
    Capture();
}

// Numbers are padded with zeros, so 7:08:09 becomes 07-08-09 and names of one size sort by time.
// Hyphens stand in for colons, which Windows does not allow in file names.
std::string raccoonPhotoBooth::fileName(int width, int height) {
    const std::chrono::local_seconds now = platform::Device::LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{now - day};
    return fmt::format("screen_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", width, height,
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::filesystem::path raccoonPhotoBooth::ScreenshotsFolder() {
    if (!platform::PlayerPrefs::IsOpen()) {
        platform::Log::Warning("The photo booth has no data folder to keep its pictures in");
        return {};
    }
    const std::filesystem::path folder = platform::PlayerPrefs::Store().Path().parent_path() / "screenshots";
    std::error_code error;
    // The error_code form reports a failure without throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        platform::Log::Warning("The photo booth cannot make {}: {}", folder.string(), error.message());
        return {};
    }
    return folder;
}

std::filesystem::path raccoonPhotoBooth::Capture() {
    // Falls back to this object, so a picture can be taken before Start has set OVcamera.
    platform::GameObject* owner = OVcamera ? OVcamera.Get() : gameObject();
    platform::Camera* camera = owner->GetComponent<platform::Camera>();
    if (camera == nullptr) {
        platform::Log::Warning("The photo booth has no camera to take its picture");
        return {};
    }
    // The texture is kept for later pictures, so changing pictureWidth or pictureHeight after the
    // first one has no effect.
    if (!camera->targetTexture) {
        camera->targetTexture = platform::RenderTexture::Create(pictureWidth, pictureHeight);
    }
    if (backdrop && !backdrop->sprite && !backdropSprite.empty()) {
        backdrop->sprite = Art::SpriteLibrary::Get(backdropSprite);
    }
    // The model holds its pose even when it was shown only a moment ago.
    platform::Transform* set = transform()->parent() != nullptr ? transform()->parent() : transform();
    // The search starts at the booth's parent, when it has one, so models placed beside the camera
    // are found too.
    for (raccoonPhotoModel* model : set->gameObject()->GetComponentsInChildren<raccoonPhotoModel>()) {
        model->Pose();
    }
    // Drawn here and now, after posing, so the pixels read back show the pose just set.
    camera->Render();
    const std::shared_ptr<platform::Texture2D> picture = camera->targetTexture->ReadPixels();
    if (!picture) {
        return {};
    }
    // The picture is opaque, as a photo is.
    for (platform::Color32& pixel : picture->MutablePixels()) {
        pixel.a = 255;
    }
    const std::filesystem::path folder = ScreenshotsFolder();
    if (folder.empty()) {
        return {};
    }
    const std::filesystem::path file = folder / fileName(picture->width(), picture->height());
    path = file.string();
    if (!picture->SavePNG(path)) {
        return {};
    }
    return file;
}
