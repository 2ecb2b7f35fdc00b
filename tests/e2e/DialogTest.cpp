// A keyed dialog in the whole game: it comes up over the frozen, blurred home screen, its lone button
// closes it, and the home screen is back as it was, its tap-to-play untouched by the tap on the dialog.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/GameHarness.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"
#include "platform/ui/Text.hpp"

namespace {

// True once a tap on the home screen would start a run: the controller exists, tap-to-play is
// enabled and the screen lock is hidden. A missing controller counts as not ready, so this can be
// polled while the game is still loading.
bool HomeArmed() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr) {
        return false;
    }
    const MainMenuManager* menu = controller->mainMenu->GetComponent<MainMenuManager>();
    return !menu->disableTapToPlay && !menu->screenLock->activeSelf();
}

// Counts frames at 60 a second, so 10 seconds allows 600 of them. The predicate is tested before
// each frame and once more after the last, so a condition that already holds costs no frame and
// one met by the final frame still counts.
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

// Screen position of the element's centre, found as the midpoint of two opposite corners. The
// element needs a RectTransform and a Canvas on itself or above it; neither is checked. The root
// canvas supplies the camera, so elements on nested canvases work too.
platform::Vector2 OnScreen(const platform::Component& element) {
    const auto* rect = element.GetComponent<platform::RectTransform>();
    const auto* canvas = element.GetComponentInParent<platform::Canvas>();
    const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
    return platform::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->eventCamera(),
                                                              (corners[0] + corners[2]) * 0.5f);
}

TEST(DialogTest, ConnectivityDialogFreezesTheHomeScreenAndItsButtonBringsItBack) {
    app::GameHarness game(5);
    game.Start();
    ASSERT_TRUE(RunUntil(game, HomeArmed, 10.0f)) << "the home screen never came up";
    game.RunRealSeconds(0.5f);

    // Must come before the check, which shows the dialog only because the device is offline.
    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    ASSERT_TRUE(ModalsManager::CheckAndShowConnectivityModal());
    ModalsManager& registry = *ModalsManager::GetInstance();
    // Guards the GetChild(0) that follows.
    ASSERT_EQ(registry.transform()->childCount(), 1);
    auto* modal = registry.transform()->GetChild(0)->gameObject()->GetComponent<BasicModalController>();
    // Real seconds, because game time stands still at the time scale of 0 expected below.
    game.RunRealSeconds(0.6f);

    EnvironmentController& controller = *EnvironmentController::GetInstance();
    EXPECT_TRUE(controller.uiFreezeBackgroundHolder->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(modal->tmpTitle->text, "Oops!");
    EXPECT_FALSE(modal->buttonNegative->gameObject()->activeSelf());
    const auto* menuLayer = controller.mainMenu->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(menuLayer, nullptr);
    EXPECT_EQ(menuLayer->alpha, 0.0f) << "the home screen shows only in the blurred snapshot";
    // Saves a picture only when the environment variable names a folder; no check depends on it.
    if (const char* folder = std::getenv("GORVANE_DIALOG_SHOT")) {
        platform::Graphics::CaptureFrame((std::filesystem::path(folder) / "dialog.png").string());
    }

    game.TapScreen(OnScreen(*modal->buttonPositive));
    // Checked right after the tap, while the dialog still exists. By the end of the next second it
    // has left the registry, so modal must not be used after that.
    EXPECT_TRUE(modal->isLeaving()) << "the tap reached the dialog's button";
    game.RunRealSeconds(1.0f);
    EXPECT_EQ(registry.transform()->childCount(), 0);
    EXPECT_FALSE(controller.uiFreezeBackgroundHolder->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The home screen lies under the dialog, so a tap that leaked through would have started a
    // run.
    EXPECT_FALSE(Game::inGame) << "the tap on the dialog started no run";
    EXPECT_TRUE(HomeArmed());
    EXPECT_EQ(menuLayer->alpha, 1.0f);
}

// Reaches the same dialog from another side: the achievements call returns false when offline and
// has to raise the dialog itself. No frame runs in between, so the dialog must be in the registry
// as soon as the call returns.
TEST(DialogTest, AGamesServiceScreenAskedForOfflineSaysSoInTheScenesDialog) {
    app::GameHarness game(6);
    game.Start();
    ASSERT_TRUE(RunUntil(game, HomeArmed, 10.0f)) << "the home screen never came up";

    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(SocialHelper::ShowAchievementsUI());
    ModalsManager& registry = *ModalsManager::GetInstance();
    ASSERT_EQ(registry.transform()->childCount(), 1) << "the bridge reached the scene's dialog registry";
    auto* modal = registry.transform()->GetChild(0)->gameObject()->GetComponent<BasicModalController>();
    EXPECT_EQ(modal->tmpTitle->text, "Oops!");
}

}  // namespace
