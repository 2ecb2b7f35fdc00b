/*
 * Tests sharing the best score as a picture of the raccoon, from the controller's share step down
 * to the files that the local social profile writes. With a login, the step captions the booth,
 * saves a PNG under screenshots, and a frame later an identical copy and a JSON record lie in the
 * shared folder. Without one, it opens the login dialog and writes nothing. The last test reaches
 * the same step through the button on the results panel and checks where the dialogs sit in the
 * canvas.
 */
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/raccoonPhotoBooth.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/input/Device.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/services/LocalSocialProfile.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/TextFile.hpp"
#include "platform/ui/Button.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

using namespace std::chrono_literals;

class PhotoBoothScenePartsTest : public GameSceneFixture {
  protected:
    // The clock is set before the scene loads, so the load already sees the fixed time. The best
    // score is set afterwards, because the score controller belongs to the loaded scene.
    void ReachHomeAt(std::chrono::local_seconds now) {
        platform::Device::SetLocalNow(now);
        ReachHome();
        Controller().scoreCtrl->initHighScore.SetValue(123.4f);
    }
    std::filesystem::path SharedFolder() const {
        return folder / platform::LocalSocialProfile::kSharedFolderName;
    }
    static std::string Bytes(const std::filesystem::path& path) {
        return platform::TextFile::Read(path, 1 << 22);
    }
    // Each open dialog is a child of the modals manager, so the child count is the number of
    // dialogs.
    static int Dialogs() { return ModalsManager::GetInstance()->transform()->childCount(); }
};

TEST_F(PhotoBoothScenePartsTest, TheShareSendsTheBoothsPictureOfTheCaptionedModel) {
    const auto now = std::chrono::local_days{std::chrono::year{2025} / 6 / 1} + 9h + 30min;
    ReachHomeAt(now);
    SocialHelper::Login(platform::Provider::FACEBOOK);
    // The login does not finish within the call, so the test waits until a provider is active.
    // Sharing sooner would take the path that asks for a login.
    ASSERT_TRUE(RunUntil([] { return SocialHelper::GetActiveProvider().has_value(); }));
    RunSeconds(1.0f);

    EnvironmentController& controller = Controller();
    controller.UploadPhotoboothRaccoon();
    // The score is written with two decimals, so 123.4 becomes 123.40m on the caption's second
    // line.
    EXPECT_EQ(controller.boothText->text, platform::Localisation::Get("best_score_main") + "\n123.40m");
    EXPECT_FALSE(controller.photobooth->activeSelf()) << "the set is put away again";

    // The picture is looked up under the name that the booth itself builds for 384 by 256, so the
    // test and the booth cannot disagree about it.
    const std::filesystem::path picture = folder / "screenshots" / raccoonPhotoBooth::fileName(384, 256);
    ASSERT_TRUE(std::filesystem::exists(picture));
    const auto pixels = platform::Texture2D::LoadPNG(picture.string());
    ASSERT_NE(pixels, nullptr);
    // The set is drawn: the backdrop, the model and the caption give many colours, not one cleared field.
    std::set<std::uint32_t> colours;
    for (const platform::Color32 pixel : pixels->pixels()) {
        // Packs red, green and blue into one number so that a set can count distinct colours: 1,
        // 2, 3 becomes 65536 + 512 + 3 = 66051. Alpha is left out, so pixels differing only in
        // opacity count once.
        colours.insert(static_cast<std::uint32_t>(pixel.r) << 16 | static_cast<std::uint32_t>(pixel.g) << 8 |
                       pixel.b);
    }
    EXPECT_GT(colours.size(), 50u);

    // The picture is on disk as soon as the share step returns, but the upload is looked for only
    // after one more frame.
    RunFrames(1);
    const std::filesystem::path sent = SharedFolder() / "upload-1.png";
    ASSERT_TRUE(std::filesystem::exists(sent));
    EXPECT_EQ(Bytes(sent), Bytes(picture)) << "the upload is the booth's picture, not a screen grab";
    // The record next to the picture has the same number in its name and tells which payload and
    // network the upload was for.
    const platform::Json record = platform::ParseJson(Bytes(SharedFolder() / "upload-1.json"));
    EXPECT_EQ(record.at("payload"), SocialHelper::UPLOAD_SCREENSHOT_PAYLOAD);
    EXPECT_EQ(record.at("network"), "FACEBOOK");

    // Shared from the results of a run that has just stored a new best: that best is the caption.
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 150.5f, Constants::SECURE_INDEX_SETTINGS);
    controller.UploadPhotoboothRaccoon();
    EXPECT_EQ(controller.boothText->text, platform::Localisation::Get("best_score_main") + "\n150.50m");
}

TEST_F(PhotoBoothScenePartsTest, WithoutALoginTheShareAsksForOneAndSendsNothing) {
    ReachHomeAt(std::chrono::local_days{std::chrono::year{2025} / 6 / 1} + 9h);
    // Starting from no dialogs makes sure the one counted below was opened by the share step.
    ASSERT_EQ(Dialogs(), 0);
    Controller().UploadPhotoboothRaccoon();
    ASSERT_EQ(Dialogs(), 1);
    EXPECT_EQ(ModalsManager::GetInstance()->transform()->GetChild(0)->gameObject()->name(),
              "LoginModal(Clone)");
    // Two frames give a wrongly started upload time to show up; in the logged-in test one frame
    // was enough. The folders themselves must be absent, so not even a picture was saved.
    RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(SharedFolder()));
    EXPECT_FALSE(std::filesystem::exists(folder / "screenshots"));
}

TEST_F(PhotoBoothScenePartsTest, TheGameOverShareButtonRunsTheShareStepAndItsDialogShowsOnTop) {
    ReachHomeAt(std::chrono::local_days{std::chrono::year{2025} / 6 / 1} + 9h);
    platform::GameObject* share = FindAny("ShareButton");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->transform()->parent()->gameObject()->name(), "Results");
    // Invoking the click event runs the button's own listeners, which proves the wiring without
    // simulating a tap.
    share->GetComponent<platform::Button>()->onClick.Invoke();
    ASSERT_EQ(Dialogs(), 1) << "the share step asked for a login";

    // Dialogs come after every panel of the canvas, the end-of-run ones included, so they are drawn and
    // tapped over them.
    platform::Transform* registry = ModalsManager::GetInstance()->transform();
    platform::Transform* canvas = registry->parent();
    // Siblings are drawn in order, so the last index puts the dialogs on top. A panel appended to
    // the canvas after the registry would cover them and fail this check.
    EXPECT_EQ(registry->GetSiblingIndex(), canvas->childCount() - 1);
    EXPECT_LT(FindAny("OverHolder")->transform()->GetSiblingIndex(), registry->GetSiblingIndex());
}

}  // namespace
