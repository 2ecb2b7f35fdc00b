/*
 * Tests the store's free-acorns screen from its stored offers to what a tap on a row gives. A test
 * that wants offers of its own stores them first, because Build has the reward manager read them
 * and then makes the rows. Rows point at the manager's own records, so the row, the list and the
 * saved text can be checked against one another. Time has two sides here, the frames fed to the
 * scene and the device's clock, and RunRealSeconds moves both together. Sounds are counted from
 * the end of Build, where the recording is cleared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/scenes/FreeAcornsSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Models::FreeCoinReward;

constexpr float kFrame = 1.0f / 60.0f;
// Half past nine in the morning leaves hours before midnight, so the one-hour jump in the tap
// tests stays within the same day.
const local_seconds kStart = local_days{2026y / December / 7} + 9h + 30min;
const std::string kKey(Constants::KEYS_STORE_FREE_COINS_AVAILABLE);
const std::string kGift(Constants::STORE_GIFT_ID);

// The free-acorns screen as the store panel builds it, with its badge on a tab of its own, set up as the
// economy-ready chain does on a desktop, the device's clock stopped at kStart until a test runs it.
class StoreFreeCoinsTest : public TempPrefs {
  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        platform::Device::SetLocalNow(kStart);
    }
    // The scene goes first, while the process-wide services its objects use are still there. The
    // base class finishes last, after the state that used its folder has been reset.
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        TempPrefs::TearDown();
    }

    // Builds and sets up the screen over the offers stored now (the defaults when none are).
    void Build() {
        // Stored offers are read here, so a test must write its own to SecurePlayerPrefs before
        // calling Build. Later changes have to go through Offer or a row's FreeCoin.
        FreeCoinRewardManager::Initialize();
        scene = std::make_unique<platform::Scene>("Game");
        tabObject = scene->CreateGameObject("Tab4");
        tabObject->AddComponent<platform::RectTransform>();
        screenObject = scene->CreateGameObject("FreeAcornsScreen");
        screenObject->AddComponent<platform::RectTransform>()->SetSizeDelta({600.0f, 660.0f});
        screen = FreeAcornsSceneParts::BuildFreeAcornsScreen(*scene, *screenObject, tabObject->transform());
        screen->Setup();
        // Clearing the recording last makes the sound counts in the tests start from zero.
        platform::AudioSystem::Reset();
    }
    // The store shows the screen.
    void Show() {
        // The object is activated before WillBecomeActive starts the label refresh, since a hidden
        // screen refreshes nothing.
        screenObject->SetActive(true);
        screen->WillBecomeActive();
    }
    // Frames of real time, the device's clock following them, while the game itself may be frozen.
    void RunRealSeconds(float seconds) {
        // Rounding keeps a frame from being lost when the division comes out just under a whole
        // number: 0.5 s is 30 frames, and a call with kFrame itself is exactly one.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            elapsed_ += kFrame;
            // The cast drops the fraction, so the clock moves in whole seconds: after 0.1 s it
            // still reads kStart. It is set before the tick, so the frame already sees the new
            // time. Each call overwrites whatever time a test set by hand.
            platform::Device::SetLocalNow(kStart +
                                          duration_cast<std::chrono::seconds>(duration<float>(elapsed_)));
            scene->Tick(kFrame);
        }
    }

    // The index counts rows, not offers. The two differ once an offer gets no row, as in the LIKE
    // test, where Row(0) shows Offer(1).
    FreeCoinsTabScript& Row(std::size_t i) const { return *screen->freeCoinsScripts.at(i); }
    // Returns the manager's own record, not a copy, so its address can be compared with a row's
    // FreeCoin.
    static FreeCoinReward& Offer(std::size_t i) {
        return FreeCoinRewardManager::GetInstance()->AvailableFreeCoinRewards.at(i);
    }
    // The colour sits on the button's first child, not on the button itself.
    static platform::Color Face(const FreeCoinsTabScript& row) {
        return row.button->transform()->GetChild(0)->GetComponent<platform::Image>()->color;
    }
    // The text's parent is what gets switched on and off. activeSelf reads that object's own flag,
    // so the answer holds even while the whole screen is hidden, as it is straight after Build.
    static bool CountdownShown(const FreeCoinsTabScript& row) {
        return row.time->transform()->parent()->gameObject()->activeSelf();
    }
    bool BadgeShown() const { return screen->BadgeText->transform()->parent()->gameObject()->activeSelf(); }
    static std::size_t Sounds(const char* path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }

    // Owns every object below. The raw pointers are only borrowed and dangle once the scene is
    // reset.
    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* tabObject = nullptr;
    platform::GameObject* screenObject = nullptr;
    StoreFreeCoinsManager* screen = nullptr;

  private:
    // Carries over between calls, so running 10 s and then 51 s puts the clock at 61 s after
    // kStart, not at 51.
    float elapsed_ = 0.0f;
};

TEST_F(StoreFreeCoinsTest, TheDefaultOffersMakeTwoRowsTheFirstOnTheDarkerTab) {
    Build();
    ASSERT_EQ(screen->freeCoinsScripts.size(), 2u);
    EXPECT_FLOAT_EQ(Row(0).transform()->localPosition.y, 505.0f);
    EXPECT_FLOAT_EQ(Row(1).transform()->localPosition.y, 310.0f);
    EXPECT_EQ(Row(0).tab->sprite, screen->darkerTab);
    EXPECT_NE(Row(1).tab->sprite, screen->darkerTab);
    EXPECT_FLOAT_EQ(screen->content->rect().height, 815.0f);
    // Compares addresses: a row holding an equal copy would fail.
    EXPECT_EQ(Row(0).FreeCoin, &Offer(0)) << "rows show the list's own records";
    EXPECT_EQ(Row(1).title->text, FreeCoinRewardManager::GetInstance()->GetRewardTitle(Offer(1)));
    EXPECT_EQ(Row(1).description->text, FreeCoinRewardManager::GetInstance()->GetRewardDescription(Offer(1)));
    EXPECT_FALSE(Row(0).transform()->GetChild(0)->gameObject()->activeSelf()) << "hidden until in view";
    EXPECT_FALSE(screenObject->activeSelf());
    // A first start: both offers rest, drawn red with their countdowns.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Face(Row(i)), Row(i).restingColor);
        EXPECT_TRUE(CountdownShown(Row(i)));
    }
    // The clock has not moved since kStart, so the whole one-minute rest is still to run.
    EXPECT_EQ(Row(0).time->text, "00:01:00");
    EXPECT_FALSE(BadgeShown());
}

TEST_F(StoreFreeCoinsTest, ALikeOfferGetsNoRowAndTakesNoRoom) {
    // Both offers were last used in year 1, so their rests ended long ago and the one that gets a
    // row must come up ready. The LIKE offer stands first to show that the next one moves up into
    // its place.
    SecurePlayerPrefs::SetString(
        kKey,
        R"([{"Type":"LIKE","RewardType":"COIN","RewardAmmount":5,"ActivationPeriod":"00:01:00","LastTimeUsed":"0001-01-01T00:00:00"},)"
        R"({"Type":"VIDEO","RewardType":"GIFT","RewardAmmount":1,"ActivationPeriod":"00:02:00","LastTimeUsed":"0001-01-01T00:00:00"}])",
        1);
    Build();
    ASSERT_EQ(screen->freeCoinsScripts.size(), 1u);
    EXPECT_EQ(Row(0).FreeCoin, &Offer(1));
    EXPECT_FLOAT_EQ(Row(0).transform()->localPosition.y, 505.0f);
    // One row spacing of 195 less than the 815 of two rows.
    EXPECT_FLOAT_EQ(screen->content->rect().height, 620.0f);
    EXPECT_EQ(Face(Row(0)), Row(0).availableColor);
    EXPECT_FALSE(CountdownShown(Row(0)));
    EXPECT_TRUE(BadgeShown()) << "an offer is ready";
}

TEST_F(StoreFreeCoinsTest, TheCountdownsRunEachRealSecondWhileTheGameIsFrozen) {
    Build();
    // With the time scale at zero, a countdown driven by game time would stand still, so the
    // values below can only come from real time.
    platform::Time::SetTimeScale(0.0f);
    Show();
    RunRealSeconds(10.0f);
    EXPECT_EQ(Row(0).time->text, "00:00:50");
    EXPECT_EQ(Row(1).time->text, "00:01:50");
    // The acorn offer's rest ends at 60 s and is over strictly after: the row turns green within a second.
    RunRealSeconds(51.0f);
    EXPECT_EQ(Face(Row(0)), Row(0).restingColor);
    // A little more than a second, so that one of the once-a-second refreshes surely falls inside
    // it and repaints the row.
    RunRealSeconds(1.05f);
    EXPECT_EQ(Face(Row(0)), Row(0).availableColor);
    EXPECT_FALSE(CountdownShown(Row(0)));
    EXPECT_TRUE(CountdownShown(Row(1)));
    EXPECT_FALSE(BadgeShown()) << "the badge follows at the next showing, not at a rest's end";
    Show();
    EXPECT_TRUE(BadgeShown());
}

// Frames in which a row's countdown was written, over a stretch of real time.
int Refreshes(StoreFreeCoinsTest& test, FreeCoinsTabScript& row, float seconds,
              const std::function<void(float)>& run) {
    int writes = 0;
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
        row.time->text = "-";
        run(kFrame);
        writes += row.time->text != "-" ? 1 : 0;
    }
    (void)test;
    return writes;
}

TEST_F(StoreFreeCoinsTest, ShowingTheScreenTwiceRunsOneRefreshAndLeavingEndsIt) {
    Build();
    Show();
    // The half second puts the second showing out of step with the first. Two refreshes running
    // side by side would then write in different frames and give 8 over four seconds. In step they
    // would share frames and still count as 4.
    RunRealSeconds(0.5f);
    Show();  // the store shown over the screen again, half a second later
    const auto run = [this](float seconds) { RunRealSeconds(seconds); };
    EXPECT_EQ(Refreshes(*this, Row(0), 4.0f, run), 4) << "once a second, not twice";

    // The direct way to end the refresh. The part below hides the object instead, without this
    // call, and expects the same result.
    screen->StopUpdatingLabels();
    EXPECT_EQ(Refreshes(*this, Row(0), 3.0f, run), 0);

    Show();
    RunRealSeconds(0.2f);
    screenObject->SetActive(false);  // another screen, or the store closing
    EXPECT_EQ(Refreshes(*this, Row(0), 3.0f, run), 0) << "a hidden screen refreshes nothing";
    EXPECT_FALSE(screen->updateWaitLabels);
}

// One tap and its expected outcome. There are three outcomes: taken, refused because the offer
// rests, and ready but not paid out, which makes neither sound.
struct TapCase {
    const char* name;
    // Row 0 is the offer behind an interstitial, row 1 the one behind a video that gives gifts.
    std::size_t row;
    // The offer's rest is over when tapped.
    bool ready;
    // Overwrites the offer's own RewardAmmount before the tap.
    int amount;
    bool taken;
};

class FreeRowTaps : public StoreFreeCoinsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FreeRowTaps, ATapTakesAReadyOfferThatPaysAndRefusesTheRest) {
    const TapCase& c = GetParam();
    platform::ScopedLogCapture quiet;
    Build();
    if (c.ready) {
        RunRealSeconds(0.1f);
        // One hour is past both rests, of one and two minutes. The jump must come after
        // RunRealSeconds, which would set the clock back to the time it has counted. From here on
        // only the scene is ticked, so the clock stays put.
        platform::Device::SetLocalNow(kStart + 1h);
    }
    FreeCoinsTabScript& row = Row(c.row);
    row.FreeCoin->RewardAmmount = c.amount;
    // Neither the new amount nor the jump in time has reached the row yet, so it is repainted
    // before the tap.
    row.UpdateUI();
    // A copy by value, because the tap may change the record that row.FreeCoin points at.
    const FreeCoinReward before = *row.FreeCoin;
    const int gifts = platform::Economy::GetItemBalance(kGift);

    row.Icon();  // on a desktop the video answers at once; the untagged interstitial has no ad
    scene->Tick(kFrame);

    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), c.taken ? 1u : 0u);
    // Only a resting offer sounds the refusal. A ready one that fails to pay, for want of an ad or
    // with an amount of 0, stays silent and green.
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), c.ready ? 0u : 1u);
    EXPECT_EQ(row.anim->GetCurrentAnimatorStateInfo(0).IsName(UpgradesTabScript::kRefusalState), !c.ready);
    EXPECT_EQ(row.anim->GetCurrentAnimatorStateInfo(0).IsName(UpgradesTabScript::kPurchaseState), c.taken);
    if (c.taken) {
        EXPECT_EQ(row.FreeCoin->LastTimeUsed, kStart + 1h) << "its rest starts now";
        EXPECT_EQ(Face(row), row.restingColor);
        // The full two-minute rest again, counted from the moment of the tap.
        EXPECT_EQ(row.time->text, "00:02:00");
        EXPECT_EQ(platform::Economy::GetItemBalance(kGift), gifts + c.amount);
        // Looks for the new date in the saved text itself, which shows that the change got beyond
        // the list in memory.
        EXPECT_NE(SecurePlayerPrefs::GetString(kKey).find(FreeCoinReward::FormatDate(kStart + 1h)),
                  std::string::npos)
            << "the list is stored";
        EXPECT_EQ(FreeCoinRewardManager::GetInstance()->offersTaken(), 1);
    } else {
        EXPECT_EQ(*row.FreeCoin, before) << "an offer not taken keeps its rest";
        EXPECT_EQ(Face(row), c.ready ? row.availableColor : row.restingColor);
        EXPECT_EQ(FreeCoinRewardManager::GetInstance()->offersTaken(), 0);
    }
}

// The first two cases differ only in the amount, so together they show that the gifts given follow
// it. The last three each block the tap in a different way: nothing to pay, no ad to show, and a
// rest not yet over.
INSTANTIATE_TEST_SUITE_P(Taps, FreeRowTaps,
                         ::testing::Values(TapCase{"VideoReady", 1, true, 1, true},
                                           TapCase{"GiftsOfTheAmount", 1, true, 2, true},
                                           TapCase{"PaysNothing", 1, true, 0, false},
                                           TapCase{"NoInterstitialAd", 0, true, 100, false},
                                           TapCase{"Resting", 1, false, 1, false}),
                         [](const ::testing::TestParamInfo<TapCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
