/*
 * Plays the tutorial in the full game scene and checks the order of its steps: a first hint, three
 * guided gears, a second hint, two avoided boulders and a last hint that ends it. The fixture's
 * helpers carry a run over one step at a time, so a test calls StartTutorialRun, CloseHint,
 * PassGuidedGears, CloseHint and DropRockPast in that order to get as far as it needs. Progress is
 * awaited through the tutorial's public state with a time limit. The easing is measured on the
 * real-time clock, because a hint brings the game's own time scale down to zero.
 */
#include "game/menus/TutorialHelpBird.hpp"

#include <string>

#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/startLine.hpp"
#include "game/hazards/rock.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

using Step = TutorialHelpBird::Step;

// The real game scene on a first launch: the tutorial setting is on, so tap-to-play opens the tutorial.
class TutorialHelpBirdTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        firstRunTutorial = true;
    }

    // Enters the run by a tap on empty screen and waits for Game::inTutorial. That wait is an
    // EXPECT because ASSERT works only in functions that return void, so after a failure the
    // lookup below still runs.
    TutorialHelpBird& StartTutorialRun() {
        ReachHome();
        TapEmptyScreen();
        EXPECT_TRUE(RunUntil([] { return Game::inTutorial; }, 3.0f)) << "the run opened no tutorial";
        RunFrames(1);  // its first frame
        return Tutorial();
    }
    // Looked up afresh on each call, so the captureless lambdas below can use it and hold no
    // reference over a scene load.
    static TutorialHelpBird& Tutorial() {
        return *Controller().tutorialModal->GetComponent<TutorialHelpBird>();
    }
    static float TimeScale() { return platform::Time::timeScale(); }
    static std::string BubbleText() { return Tutorial().bubbleText->text; }
    // The hint up and taking its tap: tap it away and wait for full speed.
    static void CloseHint() {
        // A tap sent before waitingTouchInput is set can be lost, and the second wait would then
        // time out. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return Tutorial().waitingTouchInput; }, 5.0f)) << "the hint took no tap";
        Tap({270.0f, 480.0f});
        ASSERT_TRUE(RunUntil([] { return TimeScale() >= 1.0f; }, 5.0f)) << "the game never sped up again";
    }
    // Gives the guided gear only while it is there to be tapped: present, active, marked as a
    // tutorial gear and not yet connected. In other cases the result is null, so the call also
    // serves as a wait condition that a connected gear cannot meet.
    static CogController* PlacedPracticeGear() {
        CogController* gear = Controller().cogGen->tutCog1.Get();
        return gear != nullptr && gear->isActive && gear->tutorialGear && !gear->connectedCog ? gear
                                                                                              : nullptr;
    }
    // Taps the guided gear on its wall, then waits for the next one or the end of the gears.
    static void TapPracticeGear() {
        // The wait comes before the tap, so nothing is awaited after the last gear and the caller
        // watches the step itself.
        ASSERT_TRUE(RunUntil([] { return PlacedPracticeGear() != nullptr; }, 3.0f)) << "no guided gear";
        // The world position is read just before the tap and turned into a screen point, which is
        // what Tap takes.
        const platform::Vector3 at = PlacedPracticeGear()->gearInner->position();
        Tap(ScreenOf(at));
    }
    // Uses up the three guided gears, each with its own wait. The second hint has begun but is
    // still open on return, so CloseHint comes next.
    static void PassGuidedGears() {
        for (int i = 0; i < 3; ++i) {
            TapPracticeGear();
        }
        ASSERT_TRUE(RunUntil([] { return Tutorial().step() == Step::SecondHint; }, 5.0f));
    }
    // Moves the practice boulder in play below the line where it counts as avoided.
    static void DropRockPast() {
        // A boulder that has hit the character does not count as avoided, so one that is still
        // untouched is awaited.
        ASSERT_TRUE(RunUntil(
            [] {
                platform::GameObject* boulder = Tutorial().currentRock();
                return boulder != nullptr && !boulder->GetComponent<rock>()->hit;
            },
            3.0f));
        platform::GameObject* boulder = Tutorial().currentRock();
        boulder->transform()->SetPosition({0.0f, -7.5f, 0.0f});
        // Transform and body get the same position, so the two agree whichever of them is read
        // next.
        if (auto* body = boulder->GetComponent<platform::Rigidbody2D>()) {
            body->SetPosition({0.0f, -7.5f});
        }
    }
};

TEST_F(TutorialHelpBirdTest, AHintEasesTheGameToAStopAndTakesATapOnlyOnceTheBubbleHasSettled) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    EXPECT_FALSE(Controller().StarLine->gameObject()->activeSelf()) << "no start line under the tutorial";
    EXPECT_EQ(tutorial.step(), Step::FirstHint);

    // From full speed to a stop in half a second of real time.
    ASSERT_TRUE(RunUntil([] { return TimeScale() < 1.0f; }, 1.0f));
    // The clock starts on the first frame seen below full speed, slightly after the easing began;
    // the 0.05 s margin takes in such frame steps.
    const float easingFrom = platform::Time::realtimeSinceStartup();
    // Compared exactly: the easing has to land on zero, not close to it.
    ASSERT_TRUE(RunUntil([] { return TimeScale() == 0.0f; }, 2.0f));
    EXPECT_NEAR(platform::Time::realtimeSinceStartup() - easingFrom, 0.5f, 0.05f);
    EXPECT_EQ(BubbleText(), platform::Localisation::Get("Tut_2"));
    EXPECT_TRUE(tutorial.helpBird->activeSelf());
    EXPECT_TRUE(tutorial.bubble->activeSelf());
    // Hints differ in the picture they show from the children of backImages: child 0 here, child 4
    // for the second hint.
    EXPECT_TRUE(tutorial.backImages->transform()->GetChild(0)->gameObject()->activeSelf());

    // The bubble is still popping up: a tap now is lost.
    EXPECT_FALSE(tutorial.waitingTouchInput);
    Tap({270.0f, 480.0f});
    RunSeconds(0.5f);
    EXPECT_TRUE(tutorial.waitingTouchInput) << "the early tap closed the hint";
    EXPECT_EQ(TimeScale(), 0.0f);
    // A time scale of zero adds nothing per frame, so the two readings can be compared for exact
    // equality.
    const float gameTime = platform::Time::time();
    RunSeconds(3.0f);
    EXPECT_EQ(platform::Time::time(), gameTime) << "time stands still while the hint waits";

    // The tap closes the hint: the freeze fades out, then the game eases back to full speed.
    Tap({270.0f, 480.0f});
    ASSERT_TRUE(RunUntil([] { return TimeScale() > 0.0f; }, 3.0f));
    // The clock starts only when the speed first rises, which keeps the fade-out before it out of
    // the measured half second.
    const float risingFrom = platform::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([] { return TimeScale() >= 1.0f; }, 2.0f));
    EXPECT_NEAR(platform::Time::realtimeSinceStartup() - risingFrom, 0.5f, 0.05f);
    EXPECT_FALSE(tutorial.bubble->activeSelf());
    EXPECT_EQ(tutorial.step(), Step::GuidedGears);
    EXPECT_FALSE(Controller().cogGen->gameStarted) << "no gear spawning in the tutorial";
}

// Taps the gears one by one instead of through PassGuidedGears, so that the hand can be looked at
// between the first tap and the second.
TEST_F(TutorialHelpBirdTest, ThreeGuidedGearsLeadToTheSecondHintWhichStopsTheGameAgain) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    CloseHint();
    ASSERT_TRUE(RunUntil([] { return PlacedPracticeGear() != nullptr; }, 2.0f));
    EXPECT_TRUE(tutorial.tutorialHand->activeSelf()) << "the hand points at the first gear";
    TapPracticeGear();
    ASSERT_TRUE(RunUntil([] { return PlacedPracticeGear() != nullptr; }, 3.0f));
    EXPECT_FALSE(tutorial.tutorialHand->activeSelf()) << "and only at the first";
    EXPECT_EQ(tutorial.step(), Step::GuidedGears);
    TapPracticeGear();
    TapPracticeGear();

    ASSERT_TRUE(RunUntil([] { return Tutorial().step() == Step::SecondHint; }, 5.0f));
    // Text and picture are checked only once the hint has brought the game to a stop.
    ASSERT_TRUE(RunUntil([] { return TimeScale() == 0.0f; }, 2.0f));
    EXPECT_EQ(BubbleText(), platform::Localisation::Get("Tut_11"));
    EXPECT_TRUE(tutorial.backImages->transform()->GetChild(4)->gameObject()->activeSelf());
    EXPECT_FALSE(Controller().cogGen->gameStarted);
}

// The count is followed boulder by boulder: 0 after the one that hits, 1 after the first fall, 2
// after the second, and only then does the step move on to LastHint.
TEST_F(TutorialHelpBirdTest, PracticeBouldersCountOnceEachAndOnlyTwoUntouchedFallsEndThePractice) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    CloseHint();
    PassGuidedGears();
    CloseHint();
    ASSERT_EQ(tutorial.step(), Step::Boulders);

    // A boulder that hits the character neither kills nor counts; another drops in its place.
    ASSERT_TRUE(RunUntil([] { return Tutorial().currentRock() != nullptr; }, 2.0f));
    platform::GameObject* first = tutorial.currentRock();
    const rock* practice = first->GetComponent<rock>();
    ASSERT_NE(practice, nullptr);
    EXPECT_TRUE(practice->tut);
    const platform::Vector3 character = Controller().raccoon->transform()->position();
    // Placed 1.2 units above the character, so the boulder drops onto it and the hit comes from
    // the game's own collision.
    first->transform()->SetPosition(character + platform::Vector3(0.0f, 1.2f, 0.0f));
    if (auto* body = first->GetComponent<platform::Rigidbody2D>()) {
        body->SetPosition({character.x, character.y + 1.2f});
    }
    // From here on the first boulder is only compared, not followed, as it may be gone. A moment
    // without any boulder also ends this wait; DropRockPast does its own waiting for the next one.
    ASSERT_TRUE(RunUntil([&] { return tutorial.currentRock() != first; }, 6.0f));
    EXPECT_FALSE(Controller().raccoonScript->getDead());
    EXPECT_EQ(tutorial.rockAvoidances, 0);

    // Past the line a boulder counts once, however long it stays below it.
    DropRockPast();
    RunSeconds(0.5f);
    EXPECT_EQ(tutorial.rockAvoidances, 1);
    EXPECT_EQ(tutorial.step(), Step::Boulders);
    DropRockPast();
    ASSERT_TRUE(RunUntil([] { return Tutorial().step() == Step::LastHint; }, 2.0f));
    EXPECT_EQ(tutorial.rockAvoidances, 2);
}

TEST_F(TutorialHelpBirdTest, TheLastHintTakesAnEarlyTapAndEndsTheTutorialForGood) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    CloseHint();
    PassGuidedGears();
    CloseHint();
    DropRockPast();
    // Gives the tutorial time to count the first boulder and bring in another. Called back to
    // back, the second DropRockPast could find the same boulder again.
    RunSeconds(0.3f);
    DropRockPast();
    // Step and standstill are awaited together, so the check of waitingTouchInput comes without
    // any extra time for the bubble to settle.
    ASSERT_TRUE(RunUntil([] { return TimeScale() == 0.0f && Tutorial().step() == Step::LastHint; }, 3.0f));
    EXPECT_EQ(BubbleText(), platform::Localisation::Get("Tut_13"));
    EXPECT_TRUE(tutorial.waitingTouchInput) << "this hint takes a tap as soon as the game stands still";
    // A combo is planted so that its reset shows; starting from zero, the check below would pass
    // without one.
    Controller().scoreCtrl->combo = 4.0f;
    Tap({270.0f, 480.0f});
    ASSERT_TRUE(RunUntil([] { return !Game::inTutorial; }, 4.0f));

    EXPECT_FALSE(OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active);
    EXPECT_TRUE(Controller().cogGen->gameStarted) << "normal gears start at once";
    EXPECT_EQ(Controller().scoreCtrl->combo, 0.0f);
    EXPECT_EQ(TimeScale(), 1.0f);
    // The two waits bracket the delay: the object is still there after 4.5 s and gone after 5.5 s.
    RunSeconds(4.5f);
    EXPECT_NE(FindAny("Tutorial"), nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(FindAny("Tutorial"), nullptr) << "the tutorial goes 5 s after its end";

    // Stored: the next run has no tutorial, and its start line shows.
    LoadGame("Restart");
    RunFrames(2);
    EXPECT_FALSE(OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active);
    EXPECT_FALSE(Controller().tutorialModal->activeSelf());
    EXPECT_FALSE(Game::inTutorial);
}

// No step of the sequence asks for swipes; while one is asked for, the swipe input counts them.
TEST_F(TutorialHelpBirdTest, SwipesAreCountedOnlyWhileTheTutorialWaitsForThem) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    CloseHint();
    ASSERT_TRUE(RunUntil([] { return PlacedPracticeGear() != nullptr; }, 2.0f));
    // A desktop's swipe input reads the mouse.
    const auto swipeRight = [] {
        platform::Input::InjectMouseDown(0, {200.0f, 420.0f});
        RunFrames(1);
        for (int i = 1; i <= 4; ++i) {
            platform::Input::InjectMouseMove({200.0f + 35.0f * static_cast<float>(i), 420.0f});
            RunFrames(1);
        }
        platform::Input::InjectMouseUp(0, {340.0f, 420.0f});
        RunFrames(2);
    };
    swipeRight();
    EXPECT_EQ(tutorial.swipeTries, 0) << "not asked for: not counted";

    tutorial.waitingForSwipe = true;
    swipeRight();
    EXPECT_EQ(tutorial.swipeTries, 1);
    EXPECT_TRUE(
        tutorial.tutorialHand->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            "Out"))
        << "the first swipe sends the hand out";
    swipeRight();
    EXPECT_EQ(tutorial.swipeTries, 2);
    EXPECT_FALSE(tutorial.waitingForSwipe) << "two swipes end the wait";
    // The second swipe has cleared the flag, so this one is ignored just as the very first was.
    swipeRight();
    EXPECT_EQ(tutorial.swipeTries, 2);
}

TEST_F(TutorialHelpBirdTest, AHintWhoseFreezeNeverFadesOutStillEasesBack) {
    TutorialHelpBird& tutorial = StartTutorialRun();
    // Shortened to fit the wait below: one second of limit and half a second of easing stay well
    // within its 3 s.
    tutorial.easeBackLimit = 1.0f;
    ASSERT_TRUE(RunUntil([] { return Tutorial().waitingTouchInput; }, 5.0f));
    // The freeze backdrop loses its animator, so its fade-out never ends and never unfreezes.
    Controller().freezeBackgroundHolder->GetComponent<platform::Animator>()->SetEnabled(false);
    Tap({270.0f, 480.0f});
    ASSERT_TRUE(RunUntil([] { return TimeScale() >= 1.0f; }, 3.0f)) << "the tutorial waited for ever";
    EXPECT_EQ(tutorial.step(), Step::GuidedGears);
}

}  // namespace
