// The revive and head-start offers in the real game scene: what they show, who pays what when they are
// taken, what a refused purchase leaves behind, the head start's flight and its hide at the first gear.
#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kRevive(Constants::STORE_REVIVE_ID);
const std::string kHeadStart(Constants::STORE_HEADSTART_ID);
// Indexed by level minus one: entry 0 is the item for level 1 and entry 5 the item for level 6.
// Level 0, no upgrade, has no entry.
const std::string kHeadStartLevels[] = {std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_1_ID),
                                        std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_2_ID),
                                        std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_3_ID),
                                        std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_4_ID),
                                        std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_5_ID),
                                        std::string(Constants::STORE_UPGRADE_HEADSTART_LVL_6_ID)};

// What the player holds when the scene loads.
struct Holdings {
    // Zero defaults let a case name just the holdings it is about; whatever it leaves out is given
    // to the economy as an amount of 0.
    int acorns = 0;
    int revives = 0;
    int headStarts = 0;
    // 0 means no upgrade, and 1 to 6 pick an entry of kHeadStartLevels. StartRun does not check
    // the upper bound, so a case must stay within 6.
    int headStartLevel = 0;
};

// Shared base of the offer cases. StartRun brings up a run with known holdings; the static helpers
// then reach the scene's objects and act on them as a player would, by tapping where a button
// stands. They look everything up through Controller() at the moment of the call, so they follow a
// reload or a newly built character, while a reference kept from an earlier call does not.
class OffersTest : public GameSceneFixture {
  protected:
    // A "Restart" load with the tutorial off, the economy already holding what the case gives.
    void StartRun(const Holdings& holdings) {
        // The economy file goes into the folder that holds the preferences file. The economy has
        // to be up before the GiveItem calls below.
        platform::Economy::Initialize(StoreAssets(), platform::PlayerPrefs::Store().Path().parent_path() /
                                                         platform::DataFolder::kEconomyFileName);
        platform::Economy::GiveItem(kAcorns, holdings.acorns);
        platform::Economy::GiveItem(kRevive, holdings.revives);
        platform::Economy::GiveItem(kHeadStart, holdings.headStarts);
        // Only the item of the level itself is given, not those below it: level 3 gives entry 2
        // alone, with a balance of 1.
        if (holdings.headStartLevel > 0) {
            platform::Economy::GiveItem(kHeadStartLevels[holdings.headStartLevel - 1], 1);
        }
        // The load comes after the gifts because the offers decide from these balances whether to
        // show. Gifts made later would meet an offer that had already removed itself.
        LoadGame("Restart");
        SetTutorial(false);
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // still goes on after a run that did not start.
        ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f)) << "the run never started";
    }

    static RacoonAnim& Character() { return *Controller().raccoonScript; }
    static ScoreController& Tally() { return *Controller().scoreCtrl; }
    static ReviveButton& Revive() { return *Controller().reviveButton; }
    // A pointer, unlike its neighbours, because the head start removes itself when it cannot be
    // had, when it is hidden and when its flight is over. Tests check it for null before they use
    // it.
    static headStartButton* HeadStart() { return Controller().headButton.Get(); }
    static endGameController& Panel() { return *Controller().overPanel->GetComponent<endGameController>(); }

    // Counts the acorns one by one through the tally, as caught in this life. They are not in the
    // economy's balance yet; the death credits them.
    static void CatchAcorns(int count) {
        for (int i = 0; i < count; ++i) {
            Tally().incrementRowAcorns(false);
        }
    }
    // The frame after setDead lets the offers react to the death before the test looks at them.
    // timeOut is the delay in seconds after which the death ends the run if no revive is offered.
    static void Die(float timeOut) {
        Character().setDead(timeOut, "default", 1.0f, true);
        RunFrames(1);
    }
    // Taps are aimed in screen space, so a world position goes through ScreenOf first. The tap
    // thus passes through the game's own input path instead of calling the button directly.
    static void TapWorld(platform::Vector3 world) { Tap(ScreenOf(world)); }
    static void TapRevive() { TapWorld(Revive().button->position()); }
    static void TapHeadStart() { TapWorld(HeadStart()->button->position()); }

    // What an offer shows: the count ("x2") or the price, never both.
    template <class Offer>
    static std::string Shown(const Offer& offer) {
        // The active label decides what is returned. With two revives owned the number label is
        // active and reads "x2"; with none owned the price label is active and reads "200".
        const bool count = offer.number->gameObject()->activeSelf();
        // Two active or two inactive labels both fail here. It is an EXPECT because ASSERT cannot
        // be used in a function that returns a value.
        EXPECT_NE(count, offer.buy->gameObject()->activeSelf())
            << "the count and the price show one at a time";
        return count ? offer.number->text : offer.buy->text;
    }
    static std::string TotalLabel() { return Tally().totalAcornsTxt->text; }

    // Holds back the log for as long as the fixture object lives, which covers the scene load and
    // the whole test body.
    platform::ScopedLogCapture quiet_;
};

// ---- The revive ------------------------------------------------------------------------------------------

struct ReviveCase {
    // Also becomes the last part of the test's name, so it must be unique in its suite and made of
    // characters GoogleTest accepts there.
    const char* name;
    Holdings holdings;
    // Acorns caught in the run before the death, on top of holdings.acorns.
    int lifeAcorns;
    // When false, the test checks the plain end of the run and returns early, so the shown text
    // and the after-the-tap fields of that row are not read.
    bool offered;
    std::string shown;
    // After the tap: what the wallet and the inventory hold, whether it was bought, the tally's wallet.
    int acornsAfter;
    int revivesAfter;
    bool bought;
    // The wallet as the tally keeps it: the acorns held at the start less the price, without this
    // life's catch. Starting with 150 and paying 200 gives -50; adding the 60 caught gives the 10
    // the economy holds.
    int tallyWalletAfter;
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the same namespace as
// ReviveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReviveCase& c, std::ostream* os) {
    *os << c.name;
}

class ReviveOfferTest : public OffersTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveOfferTest, TheOfferShowsWhatThePlayerHasAndTheTapPaysOrConsumes) {
    const ReviveCase& c = GetParam();
    StartRun(c.holdings);
    CatchAcorns(c.lifeAcorns);
    // Kept to tell the character that died from the one the revive builds, since Character()
    // follows the controller to the new one.
    const platform::Ref<RacoonAnim> first(&Character());
    Die(0.5f);
    ASSERT_EQ(Revive().IsOffering(), c.offered);
    if (!c.offered) {
        // Just past the 0.5 s time-out given to Die, so the run has had time to end by itself.
        RunSeconds(0.6f);
        EXPECT_FALSE(Game::inGame) << "without an offer the death's own time-out ends the run";
        // The life's acorns are credited even though no revive was offered: 150 held and 40 caught
        // leave 190, which is 10 short of the price.
        EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), c.holdings.acorns + c.lifeAcorns);
        return;
    }
    EXPECT_EQ(Shown(Revive()), c.shown);

    TapRevive();
    EXPECT_TRUE(Revive().used);
    EXPECT_EQ(Revive().bought, c.bought);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), c.acornsAfter);
    EXPECT_EQ(platform::Economy::GetItemBalance(kRevive), c.revivesAfter);
    EXPECT_EQ(Tally().getIniTotalAcorns(), c.tallyWalletAfter);
    // The in-run total matches the wallet again: this life's acorns are credited, the price is not.
    EXPECT_EQ(TotalLabel(), "Total: " + std::to_string(c.acornsAfter));
    ASSERT_TRUE(RunUntil([&] { return Controller().raccoonScript.Get() != first.Get(); }, 3.0f))
        << "the revive effect builds the new character";
    // Runs well past the 0.5 s time-out of the first death, to show that it no longer ends the run
    // once the player is revived.
    RunSeconds(1.5f);
    EXPECT_TRUE(Game::inGame);
}

// The first row pays 200 out of 150 + 60 and keeps 10. The third spends one of its two revives and
// no acorns, so 30 + 5 leaves 35 in the wallet while the tally stays at 30. Owned revives come
// before a purchase, whatever the wallet holds.
INSTANTIATE_TEST_SUITE_P(
    Holdings, ReviveOfferTest,
    ::testing::Values(
        // The dying life's acorns help pay: 150 in the wallet and 60 caught reach the 200.
        ReviveCase{"BoughtWithTheLifesAcorns", {.acorns = 150}, 60, true, "200", 10, 0, true, -50},
        ReviveCase{"TooFewAcorns", {.acorns = 150}, 40, false, "", 0, 0, false, 0},
        ReviveCase{"OwnedOnesAreConsumed", {.acorns = 30, .revives = 2}, 5, true, "x2", 35, 1, false, 30},
        ReviveCase{"OwnedWithAnEmptyWallet", {.revives = 1}, 0, true, "x1", 0, 0, false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The 200 acorns are exactly enough to open the offer. Taking 150 away behind its back leaves 50,
// so the purchase fails at the tap and not at the showing. The tally keeps its own figure and
// still says 200, because it is lowered by a payment and not by a change in the economy.
TEST_F(OffersTest, ARefusedRevivePurchaseRevivesNothingAndTheWindowRunsOut) {
    StartRun({.acorns = 200});
    Die(0.5f);
    ASSERT_TRUE(Revive().IsOffering());
    // The wallet shrinks under the open offer.
    platform::Economy::TakeItem(kAcorns, 150);
    const platform::Ref<RacoonAnim> dead(&Character());
    TapRevive();
    EXPECT_FALSE(Revive().used) << "a revive that was not paid for is not taken";
    EXPECT_FALSE(Revive().revived);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 50);
    EXPECT_EQ(Tally().getIniTotalAcorns(), 200) << "nothing was paid";
    EXPECT_TRUE(Revive().IsOffering()) << "the window stays until its time is up";

    // The full window, then the delay before the run is closed after an expired offer, with 0.2 s
    // to spare for frame rounding.
    RunSeconds(ReviveButton::kShowSeconds + ReviveButton::kRestartAfterExpiry + 0.2f);
    EXPECT_FALSE(Game::inGame) << "the run ends as if the offer had not been touched";
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Controller().raccoonScript.Get(), dead.Get()) << "no new character";
}

// ---- The head start --------------------------------------------------------------------------------------

struct HeadStartCase {
    const char* name;
    Holdings holdings;
    // When false, the row ends at the check that the offer is gone, and the fields below are not
    // read.
    bool offered;
    std::string shown;
    int acornsAfter;
    int headStartsAfter;
    bool bought;
};

void PrintTo(const HeadStartCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadStartOfferTest : public OffersTest, public ::testing::WithParamInterface<HeadStartCase> {};

TEST_P(HeadStartOfferTest, TheOfferShowsWhatThePlayerHasAndTheTapPaysOrConsumes) {
    const HeadStartCase& c = GetParam();
    StartRun(c.holdings);
    // Gives an offer that cannot be had the frames it needs to remove itself before the pointer is
    // checked.
    RunFrames(2);
    if (!c.offered) {
        EXPECT_EQ(HeadStart(), nullptr) << "an offer that cannot be had removes itself at once";
        return;
    }
    ASSERT_NE(HeadStart(), nullptr);
    ASSERT_TRUE(HeadStart()->IsOffering());
    EXPECT_EQ(Shown(*HeadStart()), c.shown);

    // Read before the tap so that the next checks compare changes. Buying from 250 acorns moves
    // both figures by -200; using an owned head start moves both by 0.
    const int tallyBefore = Tally().getIniTotalAcorns();
    TapHeadStart();
    EXPECT_TRUE(Game::headStart);
    EXPECT_EQ(HeadStart()->bought, c.bought);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), c.acornsAfter);
    EXPECT_EQ(platform::Economy::GetItemBalance(kHeadStart), c.headStartsAfter);
    // The tally lowers its wallet by exactly what was charged.
    EXPECT_EQ(Tally().getIniTotalAcorns() - tallyBefore, c.acornsAfter - c.holdings.acorns);
    EXPECT_EQ(TotalLabel(), "Total: " + std::to_string(c.acornsAfter));
}

// The price is 200 plus 30 for each level: at level 2 it is 200 + 2 * 30 = 260. The rows with 199
// and 259 acorns stand one below their price, the one with 260 exactly on it.
INSTANTIATE_TEST_SUITE_P(
    Holdings, HeadStartOfferTest,
    ::testing::Values(
        HeadStartCase{"BoughtAtTheBasePrice", {.acorns = 250}, true, "200", 50, 0, true},
        HeadStartCase{"TooFewAcorns", {.acorns = 199}, false, "", 0, 0, false},
        // Each upgrade level adds 30 to the price, and the price shown is the one charged.
        HeadStartCase{"UpgradedCostsMore", {.acorns = 260, .headStartLevel = 2}, true, "260", 0, 0, true},
        HeadStartCase{"UpgradedAndShort", {.acorns = 259, .headStartLevel = 2}, false, "", 0, 0, false},
        HeadStartCase{"OwnedOneIsConsumed", {.acorns = 10, .headStarts = 1}, true, "x1", 10, 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct FlightCase {
    int level;
    // Expected flight distance: 100 plus 30 for each upgrade level, so level 3 gives 100 + 3 * 30
    // = 190 and level 6 gives 280.
    float meters;
};

void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class HeadStartFlightTest : public OffersTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(HeadStartFlightTest, TheFlightGoesAsFarAsTheUpgradeLevelSaysThenTheGearsStart) {
    const FlightCase& c = GetParam();
    // An owned head start keeps the price out of this test; just the distance depends on the level
    // here.
    StartRun({.headStarts = 1, .headStartLevel = c.level});
    ASSERT_NE(HeadStart(), nullptr);
    // Drops the requests made while the scene loaded, so the achievement step found below must
    // come from the tap.
    SocialHelper::ClearRequests();
    TapHeadStart();
    // The score jumps to the full distance at the tap, before the character has flown it. The
    // offer and the tally must carry the same figure.
    EXPECT_FLOAT_EQ(Game::points.GetValue(), c.meters);
    EXPECT_FLOAT_EQ(HeadStart()->meters, c.meters);
    EXPECT_FLOAT_EQ(Tally().headMeters, c.meters);
    EXPECT_TRUE(Controller().headstartSoundEv.IsValid()) << "the flight is heard";
    const auto& requests = SocialHelper::Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const SocialHelper::Request& r) {
        return r.id == GPSConstants::achievement_high_speed_raccoon && r.steps == 1;
    }));
    EXPECT_FALSE(Controller().cogGen->gameStarted) << "no gears come while the character flies";

    ASSERT_TRUE(RunUntil([] { return !Game::headStart; }, 60.0f)) << "the flight never ended";
    // A loose lower bound on the animated score when the flight ends: at least 140 for a flight of
    // 280.
    EXPECT_GE(Game::animPoints.GetValue(), c.meters * 0.5f);
    EXPECT_TRUE(Controller().cogGen->gameStarted) << "the end of the flight starts the gears";
    // The flight flag falls before the offer object goes, so this needs a wait of its own.
    EXPECT_TRUE(RunUntil([] { return HeadStart() == nullptr; }, 15.0f))
        << "the offer goes once its wind has died out";
}

INSTANTIATE_TEST_SUITE_P(Levels, HeadStartFlightTest,
                         ::testing::Values(FlightCase{0, 100.0f}, FlightCase{3, 190.0f},
                                           FlightCase{6, 280.0f}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// Game::headStart is static and therefore outlives the scene. The load has to clear it, or the new
// run would begin as if still in the air. The check after one second makes sure the reload really
// falls inside a flight.
TEST_F(OffersTest, AReloadDuringAFlightStartsTheNextRunOnTheGround) {
    StartRun({.headStarts = 1});
    ASSERT_NE(HeadStart(), nullptr);
    TapHeadStart();
    RunSeconds(1.0f);
    ASSERT_TRUE(Game::headStart);

    LoadGame("Restart");
    RunFrames(3);
    EXPECT_FALSE(Game::headStart);
    EXPECT_FALSE(Controller().cogGen->gameStarted) << "the new run waits for its first gear tap";
}

TEST_F(OffersTest, AnUntouchedOfferWaitsAndTheFirstGearTapHidesItForGood) {
    StartRun({.acorns = 500});
    // The 500 acorns cover the price, so being too poor cannot be what hides the offer during this
    // wait.
    RunSeconds(3.0f);
    ASSERT_NE(HeadStart(), nullptr) << "an untouched offer with no distance yet does not remove itself";
    ASSERT_TRUE(HeadStart()->IsOffering());

    TapWorld(Controller().cogGen->leftStartCog->transform()->position());
    ASSERT_TRUE(Controller().cogGen->gameStarted) << "the tap on a starter gear starts the gears";
    // Hiding takes effect at once for IsOffering, but the object stays until its animation is
    // over, which leaves a moment in which a tap could still land on it.
    ASSERT_NE(HeadStart(), nullptr);
    EXPECT_FALSE(HeadStart()->IsOffering());
    const platform::Vector3 centre = HeadStart()->button->position();
    TapWorld(centre);
    EXPECT_FALSE(Game::headStart) << "a hidden offer cannot be taken";
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 500);
    EXPECT_TRUE(RunUntil([] { return HeadStart() == nullptr; }, 1.0f)) << "the hide animation removes it";
}

// Death closes the offer the same way as the first gear tap: it stops offering after one frame
// while its object still exists, so the button can still be tapped.
TEST_F(OffersTest, ADeathBeforeTheFirstGearTapHidesTheHeadStart) {
    StartRun({.acorns = 500});
    ASSERT_NE(HeadStart(), nullptr);
    ASSERT_TRUE(HeadStart()->IsOffering());
    Die(0.5f);
    ASSERT_NE(HeadStart(), nullptr);
    EXPECT_FALSE(HeadStart()->IsOffering());
    TapHeadStart();
    EXPECT_FALSE(Game::headStart) << "a dead character does not fly";
    EXPECT_EQ(platform::Economy::GetItemBalance(kHeadStart), 0);
}

// Same set-up as the refused revive: enough to open the offer, then 50 left at the tap. Neither
// the flight, the score nor the tally may move, and the player can try again.
TEST_F(OffersTest, ARefusedHeadStartPurchaseLeavesTheOfferOpen) {
    StartRun({.acorns = 200});
    ASSERT_NE(HeadStart(), nullptr);
    platform::Economy::TakeItem(kAcorns, 150);
    TapHeadStart();
    EXPECT_FALSE(Game::headStart);
    EXPECT_FALSE(HeadStart()->taken);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 50);
    EXPECT_EQ(Tally().getIniTotalAcorns(), 200);
    EXPECT_FLOAT_EQ(Game::points.GetValue(), 0.0f);
    EXPECT_TRUE(HeadStart()->IsOffering());
}

// The 1000 acorns rule out a lack of money as the reason for no offer. In the tutorial the object
// stays in the scene but is inactive, unlike an unaffordable offer, which removes itself.
TEST_F(OffersTest, TheHomeScreensRunStartOffersTheHeadStartOnlyOutsideTheTutorial) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial on" : "tutorial off");
        ReachHome();
        platform::Economy::GiveItem(kAcorns, 1000);
        SetTutorial(tutorial);
        TapEmptyScreen();
        RunSeconds(2.0f);
        ASSERT_NE(HeadStart(), nullptr);
        EXPECT_EQ(HeadStart()->IsOffering(), !tutorial);
        EXPECT_EQ(HeadStart()->gameObject()->activeSelf(), !tutorial);
    }
}

TEST_F(OffersTest, ALongFlightDropsTheKillFloorsOfTheStagesItPasses) {
    StartRun({.headStarts = 1});
    headStartButton* offer = HeadStart();
    ASSERT_NE(offer, nullptr);
    platform::Transform* floors = offer->killFloor->transform();
    ASSERT_EQ(floors->childCount(), 4);
    // The floors are collected before the call because removing some of them shifts the child
    // indices. A Ref turns false once its object is destroyed, which is what the checks below rely
    // on.
    std::vector<platform::Ref<platform::GameObject>> floor;
    for (int i = 0; i < 4; ++i) {
        floor.emplace_back(floors->GetChild(i)->gameObject());
    }
    // Past the first two thresholds (100 and 225 m), short of the third (455 m).
    offer->VerifyAndValidateKillFloor(250.0f);
    RunFrames(1);
    EXPECT_FALSE(floor[0]);
    EXPECT_FALSE(floor[1]);
    ASSERT_TRUE(floor[2]);
    // The first floor not yet passed takes over: it is switched on and allowed to move.
    EXPECT_TRUE(floor[2]->activeSelf());
    EXPECT_TRUE(floor[2]->GetComponent<LavaController>()->canMove);
    EXPECT_FALSE(floor[3]->activeSelf()) << "later floors wait";
}

}  // namespace
