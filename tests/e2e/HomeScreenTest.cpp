// From the process start to the first run: the loader, the first-launch door, the home screen and the tap
// that starts a run, through the whole game as a player meets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/GameHarness.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/LoadSceneAsync.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Texture2D.hpp"

namespace {

// The test drives the game frame by frame and waits on conditions instead of fixed times. These
// helpers read the active scene and tell when the home screen accepts a tap, and RunUntil advances
// the game until such a condition holds or its time is up. The test then follows one launch in
// order: loader, door, home screen, captured picture, tap.
std::string ActiveScene() {
    return platform::SceneManager::GetActiveScene().name();
}

// True only when a tap would start a run: the tap area exists, the menu has not disabled it, the
// screen lock is off and its animator is active. It is polled from the first frames of the scene,
// so a missing controller or tap area means not yet.
bool HomeArmed() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr) {
        return false;
    }
    const MainMenuManager* menu = controller->mainMenu->GetComponent<MainMenuManager>();
    platform::GameObject* tap =
        platform::GameObject::Find("Canvas/MainMenu/HomePanel/TapToPlayHolder/TapToPlay");
    return tap != nullptr && !menu->disableTapToPlay && !menu->screenLock->activeSelf() &&
           tap->GetComponent<platform::Animator>()->GetBool("active");
}

// Checks before each frame and once more after the last, so a condition already met costs no
// frames and one met by the final frame still counts. A limit of 2 seconds is 120 frames and 121
// checks.
template <class Predicate>
bool RunUntil(app::GameHarness& game, Predicate predicate, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (predicate()) {
            return true;
        }
        game.RunFrames(1);
    }
    return predicate();
}

TEST(HomeScreenTest, FirstLaunchGoesFromTheLoaderThroughTheLongDoorToARunStart) {
    app::GameHarness game(3);
    game.Start();
    ASSERT_EQ(ActiveScene(), "Loader");
    platform::GameObject* loader = platform::GameObject::Find("Loader");
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->GetComponent<LoadSceneAsync>(), nullptr);

    ASSERT_TRUE(RunUntil(
        game, [] { return ActiveScene() == "Game"; }, 2.0f));
    // Fetched only once the Game scene is active, since there may be no controller before that.
    EnvironmentController& controller = *EnvironmentController::GetInstance();
    ASSERT_TRUE(controller.DoorScreen) << "the first launch keeps the long door";
    platform::GameObject* door = controller.DoorScreen.Get();
    game.RunFrames(2);
    EXPECT_TRUE(
        door->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("StartHomeLong"));

    ASSERT_TRUE(RunUntil(game, HomeArmed, 6.0f)) << "the home screen never came up";
    // The door is gone by now, so the raw door pointer taken above must not be used from here on.
    EXPECT_FALSE(controller.DoorScreen);
    const MainMenuManager& menu = *controller.mainMenu->GetComponent<MainMenuManager>();
    EXPECT_TRUE(menu.MainModal->activeInHierarchy());

    // The home screen as drawn: a real picture, neither blank nor one flat colour.
    const std::filesystem::path shot = game.dataFolder() / "home.png";
    ASSERT_TRUE(platform::Graphics::CaptureFrame(shot.string()));
    const auto picture = platform::Texture2D::LoadPNG(shot.string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    std::set<unsigned> colours;
    int bright = 0;
    // Every fourth pixel each way gives 135 by 240, or 32,400 samples, enough to judge the picture
    // by.
    for (int y = 0; y < picture->height(); y += 4) {
        for (int x = 0; x < picture->width(); x += 4) {
            const platform::Color32 c = picture->GetPixel32(x, y);
            // Packs red, green and blue into one number so the set counts distinct colours; alpha
            // is left out.
            colours.insert((static_cast<unsigned>(c.r) << 16) | (static_cast<unsigned>(c.g) << 8) | c.b);
            // The three channels add up to at most 765, so over 450 means an average above 150.
            bright += (c.r + c.g + c.b > 450) ? 1 : 0;
        }
    }
    EXPECT_GT(colours.size(), 500u) << "a drawn screen has many colours";
    EXPECT_GT(bright, 100) << "the title and the texts are bright over the dark shaft";

    // A tap on empty screen starts the run: the camera leaves the menu framing.
    const float startY = controller.transform()->position().y;
    game.TapScreen({270.0f, 480.0f});
    EXPECT_TRUE(controller.moveCamera);
    EXPECT_TRUE(menu.disableInput);
    // Half a second of frames: the climb and the zoom need only have begun, so just their
    // direction is checked.
    game.RunFrames(30);
    EXPECT_GT(controller.transform()->position().y, startY);
    EXPECT_GT(controller.mainCamera->orthographicSize, controller.startSize);
}

}  // namespace
