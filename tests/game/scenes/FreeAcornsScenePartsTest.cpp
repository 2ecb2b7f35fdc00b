/*
 * Drives the store's offer rows from outside: taps land on the real buttons, frames advance the
 * scene, and results are read back from row labels, the badge, the item balance and the open
 * dialogs. Two clocks matter, the frame time that the fixture ticks and the device's local time
 * that the tests set by hand. A test first reaches the home screen, moves the local time if it
 * needs ready offers, and opens the store before it taps a row. The countdown test advances both
 * clocks together, because the labels depend on local time but are refreshed while frames run.
 */
#include <chrono>
#include <string>

#include "game/menus/BasicModalController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A local time point carries no time zone, so the start reads the same on any test machine.
const local_seconds kStart = local_days{2026y / December / 7} + 9h + 30min;
const std::string kGift(Constants::STORE_GIFT_ID);

// The store's free-acorns screen in the game scene on a desktop, reached by taps; the device's clock
// starts at kStart and the tests move it.
class FreeAcornsScenePartsTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Set after the base set-up, which resets the process state, and before a test loads the
        // scene that sets up the offers.
        platform::Device::SetLocalNow(kStart);
    }

    static platform::GameObject* Store() { return Menu().StorePanel.Get(); }
    static platform::Transform* Plate() { return Store()->transform()->GetChild(0); }
    // The lookup goes by position, child 4 of the store's first child, so reordering those
    // children breaks these tests.
    static StoreFreeCoinsManager* Screen() {
        return Plate()->GetChild(4)->gameObject()->GetComponent<StoreFreeCoinsManager>();
    }
    // The true argument takes in inactive buttons too, so a button can be found while its panel is
    // hidden. The first match wins, and null means no button has the name.
    static platform::Button* ButtonIn(const platform::GameObject* root, std::string_view name) {
        for (platform::Button* button : root->GetComponentsInChildren<platform::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre: (0, 0)
    // and (4, 2) give (2, 1). A failed assertion here leaves this helper but not the test that
    // called it.
    void TapButton(const platform::Button* button) {
        ASSERT_NE(button, nullptr);
        const auto corners = button->GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 screen =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Tap({screen.x, screen.y});
    }
    // The store open on the free-acorns screen, its first row in view.
    void OpenFreeAcorns() {
        TapButton(ButtonIn(Menu().MainModal.Get(), "StoreButton"));
        // An active panel is not enough: the menu must also accept input again before the next tap
        // is sent.
        ASSERT_TRUE(RunUntil([] { return Store()->activeSelf() && !Menu().disableInput; }, 2.0f));
        RunSeconds(0.3f);
        TapButton(ButtonIn(Store(), "Tab4"));
        ASSERT_TRUE(RunUntil(
            [] {
                return Screen()->gameObject()->activeInHierarchy() &&
                       Screen()->freeCoinsScripts.at(0)->active;
            },
            3.0f));
    }
    static FreeCoinsTabScript& Row(std::size_t i) { return *Screen()->freeCoinsScripts.at(i); }
    static bool BadgeShown() {
        return Screen()->BadgeText->transform()->parent()->gameObject()->activeSelf();
    }
    // Frames of real time with the device's clock moving by whole seconds.
    static void RunClock(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            // The local time moves before the frames run, so a label refreshed during those 60
            // frames already reads the new second.
            platform::Device::SetLocalNow(platform::Device::LocalNow() + 1s);
            RunSeconds(1.0f);
        }
    }
    static int OpenDialogs() {
        int open = 0;
        for (platform::GameObject* object : platform::SceneManager::GetActiveScene().AllGameObjects()) {
            // A dialog counts while it and its parents are active, so dialogs that sit hidden in
            // the scene add 0.
            open += object->GetComponent<BasicModalController>() != nullptr && object->activeInHierarchy()
                        ? 1
                        : 0;
        }
        return open;
    }
    // Gives the first open dialog in scene order, or null; where a second one would matter,
    // OpenDialogs must be checked as well.
    static BasicModalController* OpenDialog() {
        for (platform::GameObject* object : platform::SceneManager::GetActiveScene().AllGameObjects()) {
            if (auto* modal = object->GetComponent<BasicModalController>();
                modal != nullptr && object->activeInHierarchy()) {
                return modal;
            }
        }
        return nullptr;
    }
};

TEST_F(FreeAcornsScenePartsTest, TheScreenCountsDownBehindTheFrozenGameAndStopsWhenTheStoreCloses) {
    ReachHome();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(ButtonIn(Store(), "Tab4")->gameObject()->activeSelf()) << "the free tab shows";
    EXPECT_FALSE(BadgeShown()) << "a first start: both offers rest";
    OpenFreeAcorns();
    // With the time scale at 0, labels driven by scaled time would stand still, so the changed
    // text after five seconds shows that the refresh does not depend on it.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the game is frozen behind the store";
    EXPECT_TRUE(Screen()->updateWaitLabels);
    const std::string before = Row(0).time->text;
    RunClock(5);
    EXPECT_NE(Row(0).time->text, before);
    // The row must show what its offer reports for this very moment, which also ties row 1 to
    // reward 1.
    EXPECT_EQ(Row(1).time->text,
              FreeCoinRewardManager::GetInstance()->AvailableFreeCoinRewards[1].TimeToNextPeriod());

    TapButton(ButtonIn(Store(), "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Store()->activeSelf(); }, 2.0f));
    EXPECT_FALSE(Screen()->updateWaitLabels);
    // The flag and the scheduled call are checked apart, since a cleared flag alone would not show
    // that the repeating call is gone.
    EXPECT_FALSE(Screen()->IsInvoking("UpdateWaitLabels"));
}

TEST_F(FreeAcornsScenePartsTest, ReadyOffersShowTheBadgeAndPayOrSayThereIsNoAd) {
    ReachHome();
    platform::Device::SetLocalNow(kStart + 10min);
    LoadGame("Home");  // a later load sets the screen up again over the same offers, both ready now
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }));
    EXPECT_TRUE(BadgeShown());
    OpenFreeAcorns();
    // The balance is noted just before the tap, so the check below measures the gain and not a
    // starting amount.
    const int gifts = platform::Economy::GetItemBalance(kGift);

    // On a desktop the video plays at once and pays its gift; the row starts its rest.
    TapButton(Row(1).button.Get());
    RunFrames(2);
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), gifts + 1);
    EXPECT_EQ(Row(1).button->transform()->GetChild(0)->GetComponent<platform::Image>()->color,
              Row(1).restingColor);
    // The test does not move the local time between the tap and this line, so the label still
    // shows the whole rest of two minutes.
    EXPECT_EQ(Row(1).time->text, "00:02:00");
    EXPECT_EQ(FreeCoinRewardManager::GetInstance()->offersTaken(), 1);

    // The interstitial has no ad here: the dialog says so, and the offer stays ready.
    TapButton(Row(0).button.Get());
    ASSERT_TRUE(RunUntil([] { return OpenDialog() != nullptr; }, 1.0f));
    EXPECT_EQ(OpenDialog()->Title, platform::Localisation::Get("ad_not_available"));
    EXPECT_EQ(OpenDialog()->Message, platform::Localisation::Get("ad_not_description"));
    EXPECT_TRUE(Row(0).FreeCoin->IsAvailable());
    // Still 1 from the video: an offer that could not be shown is not counted as taken.
    EXPECT_EQ(FreeCoinRewardManager::GetInstance()->offersTaken(), 1);
}

TEST_F(FreeAcornsScenePartsTest, OfflineOnlyTheConnectivityDialogShows) {
    ReachHome();
    platform::Device::SetLocalNow(kStart + 10min);
    OpenFreeAcorns();
    // The network goes after the store is open and just before the tap, so the tap itself meets
    // the lost connection.
    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    TapButton(Row(0).button.Get());
    ASSERT_TRUE(RunUntil([] { return OpenDialog() != nullptr; }, 1.0f));
    // Two more frames give a second dialog time to appear; counting at once could miss it.
    RunFrames(2);
    EXPECT_EQ(OpenDialogs(), 1) << "no second dialog about ads over the connectivity one";
    EXPECT_NE(OpenDialog()->Title, platform::Localisation::Get("ad_not_available"));
    EXPECT_TRUE(Row(0).FreeCoin->IsAvailable());
}

}  // namespace
