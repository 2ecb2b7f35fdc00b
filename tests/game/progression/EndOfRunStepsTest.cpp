// The end of a run in the real game scene: the revive window, the revive itself, the game-over step with
// and without completed missions, and the way out of the game-over panel.
#include "game/climbing/RacoonAnim.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/services/ZibAnalytics.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

#include <algorithm>
#include <string>

namespace {

// Each test loads the game scene, brings about the end of a run and then advances frames or
// seconds before looking at the result. The accessors go through Controller() on every call,
// because a revive replaces the character and a reload replaces the whole scene.
class EndOfRunStepsTest : public GameSceneFixture {
  protected:
    void SetUp() override { GameSceneFixture::SetUp(); }

    // A "Restart" load with the tutorial off: the run starts without the home screen.
    void StartRun() {
        LoadGame("Restart");
        SetTutorial(false);
        // An assertion in a helper leaves only the helper. If the run never starts, the calling
        // test still goes on after recording the failure.
        ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f)) << "the run never started";
        // The price of one revive, so that the offer is made.
        platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), 200);
        RunSeconds(0.5f);
    }

    static RacoonAnim& Character() { return *Controller().raccoonScript; }
    static ReviveButton& Offer() { return *Controller().reviveButton; }
    static endGameController& Panel() { return *Controller().overPanel->GetComponent<endGameController>(); }

    // A death of the "default" kind with the time-out the test picks.
    static void Die(float timeOut) {
        // The time-out counts only when no revive is offered; an offered one follows the button's
        // own timing. One frame runs afterwards, so callers see the state after an update.
        Character().setDead(timeOut, "default", 1.0f, true);
        RunFrames(1);
    }

    // The offsets are in world units from the button's centre and are turned into a screen
    // position just before the tap.
    void TapOfferAt(float dx, float dy) {
        const platform::Vector3 centre = Offer().transform()->position();
        Tap(ScreenOf({centre.x + dx, centre.y + dy, 0.0f}));
    }

    // Log output is captured for as long as the fixture lives, set-up included.
    platform::ScopedLogCapture quiet_;
};

TEST_F(EndOfRunStepsTest, AnUntakenOfferLeadsToTheGameOverStepOneSecondAfterItsThreeSeconds) {
    StartRun();
    Die(0.5f);
    ASSERT_TRUE(Offer().IsOffering()) << "the first death of a scene is offered a revive";
    EXPECT_TRUE(
        Controller().canvas->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            "dead"))
        << "the screen flashes at the death";
    // The checks straddle each limit by 0.1 s. With 3 s of offer and 1 s after it, they fall at
    // about 2.9, 3.1, 3.9 and 4.1 s after the death, long past the 0.5 s passed to Die.
    RunSeconds(ReviveButton::kShowSeconds - 0.1f);
    EXPECT_TRUE(Offer().IsOffering());
    RunSeconds(0.2f);
    EXPECT_FALSE(Offer().IsOffering()) << "the offer is gone after 3 s of game time";
    RunSeconds(ReviveButton::kRestartAfterExpiry - 0.2f);
    EXPECT_TRUE(Game::inGame) << "the death's own time-out does not apply to an offered revive";
    RunSeconds(0.2f);
    EXPECT_FALSE(Game::inGame);
    EXPECT_TRUE(Panel().IsShown());

    const auto& events = ZibAnalytics::SentEvents();
    const auto lost = std::find_if(events.begin(), events.end(),
                                   [](const auto& event) { return event.name == "OnPlayerLost"; });
    // This has to be fatal, since the lines below dereference the iterator.
    ASSERT_NE(lost, events.end()) << "a lost run is reported";
    EXPECT_EQ(lost->Field("meters"), "0");
    EXPECT_EQ(lost->Field("highscore"), "False") << "a run that never left the ground sets no best";
}

TEST_F(EndOfRunStepsTest, ATapInsideTheBoxRevivesOnceAndASecondDeathGoesStraightToGameOver) {
    StartRun();
    // Taken before the death, so that the wait further down can tell when the controller points at
    // a different character.
    const platform::Ref<RacoonAnim> first(&Character());
    Die(0.5f);
    // The death shakes the camera a little (0.16 at most) between aiming and the tap.
    TapOfferAt(ReviveButton::kTapHalfSize + 0.3f, 0.0f);
    EXPECT_TRUE(Offer().IsOffering()) << "a tap beside the box misses";
    TapOfferAt(0.5f, -0.5f);
    EXPECT_FALSE(Offer().IsOffering());
    EXPECT_TRUE(Offer().used);

    // The revive effect's animation builds the new character.
    ASSERT_TRUE(RunUntil([&] { return Controller().raccoonScript.Get() != first.Get(); }, 3.0f));
    RunFrames(2);
    // Looked up only now, because a reference taken before the revive would name the old
    // character.
    RacoonAnim& revived = Character();
    EXPECT_FALSE(revived.getDead());
    EXPECT_TRUE(revived.isInShield) << "a revived character starts shielded";
    EXPECT_TRUE(Game::canPause);
    EXPECT_TRUE(Game::inGame);
    ASSERT_TRUE(RunUntil([] { return FindAny("ReviveParticles(Clone)") == nullptr; }, 3.0f))
        << "the effect removes itself";

    // The second death of the scene: no offer, the game-over step after the death's own time-out.
    Die(0.5f);
    EXPECT_FALSE(Offer().IsOffering());
    RunSeconds(0.4f);
    EXPECT_TRUE(Game::inGame);
    RunSeconds(0.2f);
    EXPECT_FALSE(Game::inGame);
    EXPECT_TRUE(Panel().IsShown());
}

TEST_F(EndOfRunStepsTest, GameOverWithoutCompletedMissionsOpensThePanelWithTheHeights) {
    StartRun();
    Game::animPoints = SafeFloat(12.25f);  // exact in binary, so the two decimals cannot round either way
    // Called directly, which runs the game-over step without a death or a revive offer before it.
    Controller().screenFade();
    EXPECT_TRUE(Controller().overPanel->activeSelf());
    EXPECT_EQ(Panel().scoreTxt->text, "12.25m");
    EXPECT_FALSE(Controller().missionComplete->GetComponent<MissionCompleteManager>()->IsShown());
    // With nothing completed, no achievement step may be requested. The prefix is shorter than the
    // one matched in the next test, so it catches those labels too.
    EXPECT_TRUE(std::none_of(SocialHelper::Requests().begin(), SocialHelper::Requests().end(),
                             [](const auto& r) { return r.label.starts_with("Achievement: PEASANT"); }));
}

TEST_F(EndOfRunStepsTest, GameOverRetiresCompletedMissionsAndShowsThemBeforeThePanel) {
    StartRun();
    auto* missions = Controller().missionComplete->GetComponent<MissionManager>();
    // Missions of the stored catalogue (only those can be saved), dressed for the case; the other rows
    // are given no level so that they join no list.
    std::vector<Models::Mission>& catalogue = Controller().persistentDataManager->AvailableMissions;
    ASSERT_GE(catalogue.size(), 5u);
    for (std::size_t row = 5; row < catalogue.size(); ++row) {
        catalogue[row].level = 0;
    }
    auto dress = [&](std::size_t row, int level, std::string label, MissionType type, bool active,
                     bool completed) {
        Models::Mission& m = catalogue[row];
        m.level = level;
        m.descriptionKey = std::move(label);
        m.type = type;
        m.maxValue = 3;
        m.value = completed ? 3 : 0;
        m.isActive = active;
        m.isCompleted = completed;
    };
    // Level 1 has one unfinished active mission. Levels 2 and 3 each have a completed active one
    // followed by an idle one, so two missions are retired and two idle ones can take their place.
    dress(0, 1, "L1", MissionType::COMBOS, true, false);
    dress(1, 2, "L2_DONE", MissionType::GEARS, true, true);
    dress(2, 2, "L2_NEXT", MissionType::SHARK, false, false);
    dress(3, 3, "L3_DONE", MissionType::ACORNS, true, true);
    dress(4, 3, "L3_NEXT", MissionType::BIRDS, false, false);
    // Must follow the dressing, because it sorts the rows into the per-level lists. Row 1 becomes
    // missionsLevel2[0] and row 2 missionsLevel2[1], the indices used in the checks.
    missions->Setup();

    Controller().screenFade();
    EXPECT_FALSE(Game::inGame);
    EXPECT_FALSE(missions->missionsLevel2[0]->isActive) << "a completed mission is retired";
    EXPECT_TRUE(missions->missionsLevel2[1]->isActive) << "and its level gets the other one";
    EXPECT_TRUE(missions->missionsLevel3[1]->isActive);
    EXPECT_TRUE(missions->missionsLevel1[0]->isActive) << "a level without a completion keeps its mission";
    int peasantSteps = 0;
    for (const auto& request : SocialHelper::Requests()) {
        if (request.label.starts_with("Achievement: PEASANT_WORK_")) {
            EXPECT_EQ(request.steps, 2) << request.label;
            ++peasantSteps;
        }
    }
    EXPECT_EQ(peasantSteps, 3) << "each of the three achievements advances by the two completions";

    auto* screen = Controller().missionComplete->GetComponent<MissionCompleteManager>();
    EXPECT_TRUE(screen->IsShown());
    EXPECT_FALSE(Controller().overPanel->activeSelf()) << "the screen comes before the panel";
    ASSERT_TRUE(screen->mission2Frame);
    // The same text object is read now and again after the screen has closed, which shows that its
    // content is swapped from the finished mission to the new one.
    const auto* label =
        screen->mission2Frame->transform()->GetChild(2)->gameObject()->GetComponent<platform::Text>();
    EXPECT_NE(label->text.find("L2_DONE"), std::string::npos) << "the run's mission first: " << label->text;
    // Runs frame by frame and stops as soon as the screen hides. The bound of kLongestSeconds at
    // 60 frames a second keeps a stuck screen from hanging the test; the check after the loop then
    // fails.
    for (int frame = 0;
         frame < static_cast<int>(MissionCompleteManager::kLongestSeconds * 60.0f) && screen->IsShown();
         ++frame) {
        RunFrames(1);
    }
    EXPECT_NE(label->text.find("L2_NEXT"), std::string::npos) << "then its replacement: " << label->text;
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(Panel().IsShown()) << "the screen hands over to the game-over panel";
}

TEST_F(EndOfRunStepsTest, TheSceneWiresTheMissionServiceToTheHomeRowsAndTheInRunToast) {
    StartRun();
    auto* missions = Controller().missionComplete->GetComponent<MissionManager>();
    missions->Setup();  // as the economy-ready set-up does
    // Read after Setup, which chooses one active mission for each level.
    const Models::Mission* active[3] = {missions->activeMission1, missions->activeMission2,
                                        missions->activeMission3};
    for (std::size_t level = 0; level < 3; ++level) {
        ASSERT_NE(active[level], nullptr) << "level " << level + 1;
        ASSERT_TRUE(missions->mainMenuMissionText[level]);
        EXPECT_EQ(missions->mainMenuMissionText[level]->text, MissionManager::MissionRowText(*active[level]));
        EXPECT_NE(missions->mainMenuMissionText[level]->text.find(" of "), std::string::npos)
            << "the scene carries the mission texts";
    }

    Models::Mission& first = *missions->activeMission1;
    // Adding the full target completes the mission whatever its progress was, so the test does not
    // depend on what the catalogue holds.
    missions->IncrementMission(first.type, first.maxValue);
    RunFrames(1);
    platform::GameObject* toast = missions->missionComplete.Get();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(toast->transform()->GetChild(2)->GetComponent<platform::TextLabel>()->text,
              platform::Localisation::Get(first.descriptionKey));
    platform::Transform* stars = toast->transform()->GetChild(3);
    // Fatal because the star children are indexed right after it.
    ASSERT_EQ(stars->childCount(), 3);
    EXPECT_TRUE(stars->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(stars->GetChild(1)->gameObject()->activeSelf()) << "a level-1 mission earns one star";
    // By now the toast has slid in and stands still. Together with the next wait this comes to
    // kToastSeconds + 0.1, just past the end of its slot.
    RunSeconds(0.6f);
    EXPECT_NEAR(toast->transform()->position().y, 3.95f, 0.1f) << "it rests under the height readout";
    RunSeconds(MissionManager::kToastSeconds - 0.5f);
    EXPECT_GT(toast->transform()->position().y, 6.4f) << "and leaves the view within its slot";
}

TEST_F(EndOfRunStepsTest, HomeFromThePanelReloadsOntoTheHomeScreen) {
    StartRun();
    Controller().screenFade();
    RunFrames(1);  // the panel's first frame binds its buttons
    // The reference turns false once the old controller is destroyed, which is how the wait below
    // notices the reload.
    const platform::Ref<EnvironmentController> before(&Controller());
    Panel().homeButton->onClick.Invoke();
    EXPECT_EQ(GameState::State, std::optional<std::string>("Home"));
    ASSERT_TRUE(RunUntil([&] { return !before; }, 3.0f)) << "the fade to black reloads the scene";
    // Time enough for a run to start by itself if the reload were treated as a restart.
    RunSeconds(2.0f);
    EXPECT_FALSE(Game::inGame) << "a Home load waits on the home screen";
    EXPECT_FLOAT_EQ(Game::animPoints.GetValue(), 0.0f);
    EXPECT_FALSE(Controller().reviveButton->used) << "each scene has its own revive";
}

}  // namespace
