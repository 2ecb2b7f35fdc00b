#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"

namespace platform {
class SpriteRenderer;
}

/// The photo booth's camera: takes the booth's picture (the posed, dressed model and its caption) into
/// the camera's render texture and saves it as a PNG in the data folder's "screenshots" folder, which it
/// makes when missing. The test switch asks for one picture at the end of the frame it is seen in; the
/// share takes one at once (Capture).
class raccoonPhotoBooth : public platform::Component {
  public:
    /// Test switch: one picture, at the end of this frame.
    bool test = false;
    /// The object whose camera takes the picture; this one from the first frame on.
    platform::Ref<platform::GameObject> OVcamera;
    /// The last saved picture's full path.
    std::string path;
    /// A picture is due at the end of this frame.
    bool takeScreen = false;
    /// The picture's size in pixels: the camera's texture, made at the first picture (scene values).
    int pictureWidth = 384;
    int pictureHeight = 256;
    /// The set's backdrop, given its sprite at the first picture, so a booth nobody uses costs nothing.
    platform::Ref<platform::SpriteRenderer> backdrop;
    std::string backdropSprite;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Waits for the end of the frame, then Capture.
    platform::Routine TakeScreenShot();
    /// Poses the model, draws the camera into its texture now and saves the picture; its path, or empty
    /// (logged) when there is no camera texture or the file cannot be written.
    std::filesystem::path Capture();

    /// "screen_{width}x{height}_{local date and time as yyyy-MM-dd_HH-mm-ss}.png".
    static std::string fileName(int width, int height);
    /// The data folder's "screenshots" folder, made when missing; empty (logged) when it cannot be.
    static std::filesystem::path ScreenshotsFolder();
};
