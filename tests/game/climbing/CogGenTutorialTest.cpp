/*
 * Runs the gear field's two guided sequences: three practice gears shown one at a time, and a
 * combo chain of three gears that must be linked in one go. Each test starts a sequence, taps
 * gears and lets frames pass, because the sequence notices a tap or an expired window on its next
 * frame. The field reports back through continueTutorial on the tutorial object and shows its
 * pointing hand at the gear to tap. Tests also cover what keeps a sequence from getting stuck: a
 * gear that goes by untapped, walls with no free place and a chain that breaks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/TutorialHelpBird.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/render/TextLabel.hpp"
#include "tests/game/climbing/GearFieldScene.hpp"

namespace {

// The field with a tutorial beside it (kept inactive, so only its flags and its pointing hand are used).
class CogGenTutorialTest : public GearFieldScene {
  protected:
    void SetUp() override {
        GearFieldScene::SetUp();
        platform::GameObject* tutorialObject = scene->CreateGameObject("Tutorial");
        tutorialObject->SetActive(false);
        tutorial = tutorialObject->AddComponent<TutorialHelpBird>();
        hand = scene->CreateGameObject("TutorialHand");
        // The states carry no clips: they give the hand's animator names to switch between without
        // moving anything, so the positions checked below come from the field.
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("Idle", nullptr).AddState("In", nullptr).AddState("Out", nullptr);
        hand->AddComponent<platform::Animator>()->controller = states;
        // Starts hidden, so an active hand later on is the sequence's doing.
        hand->SetActive(false);
        tutorial->tutorialHand = hand;
        field->tutorialScript = tutorial;
        field->gameStarted = true;
        Game::inTutorial = true;
    }

    void EndWindow() {
        for (int i = 0; i < 6; ++i) {
            Frame(0.25f);
        }
        Frame();  // the sequence checks once per frame
    }

    TutorialHelpBird* tutorial = nullptr;
    platform::GameObject* hand = nullptr;
};

TEST_F(CogGenTutorialTest, ThreePracticeGearsOneAtATimeEachScoringTwice) {
    field->spawnTutorialStarterGears();
    ASSERT_EQ(Placed().size(), 1u);
    // The reference is bound to the gear itself, not to tutCog1, which points to another gear once
    // the next turn begins.
    CogController& first = *field->tutCog1;
    EXPECT_TRUE(first.tutorialGear);
    EXPECT_TRUE(hand->activeSelf());
    // The hand stands 1.05 units from the gear towards the middle of the shaft: to the right of a
    // gear on the left wall, to the left of one on the right.
    const float offset = first.gearBase->position().x < 0.0f ? 1.05f : -1.05f;
    EXPECT_NEAR(hand->transform()->position().x, first.gearBase->position().x + offset, 1e-4f);

    Tap(first);
    EXPECT_FLOAT_EQ(score->combo, 2.0f) << "a practice gear scores twice";
    // Two gains in one tap, at combo 1 and then 2, make 3. Each adds its own extra of 0.01 to 0.1,
    // so the total lies between 3.02 and 3.2.
    EXPECT_GE(Game::points.GetValue(), 3.02f - 1e-3f);
    EXPECT_LE(Game::points.GetValue(), 3.2f + 1e-3f);
    EXPECT_EQ(Placed().size(), 1u) << "the next one waits for this one's turn to end";

    EndWindow();
    CogController& second = *field->tutCog1;
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(hand->activeSelf()) << "the hand shows the first gear only";

    Tap(second);
    EndWindow();
    CogController& third = *field->tutCog1;
    EXPECT_NE(&third, &second);
    // Two finished turns are not enough; the flag is set after the third.
    EXPECT_FALSE(tutorial->continueTutorial);

    Tap(third);
    EndWindow();
    EXPECT_TRUE(tutorial->continueTutorial);
    for (CogController* gear : {&first, &second, &third}) {
        EXPECT_TRUE(gear->tutorialGear);
    }
}

TEST_F(CogGenTutorialTest, AGuidedGearThatGoesByUntappedIsReplacedAndItsTurnGoesOn) {
    field->spawnTutorialStarterGears();
    CogController& first = *field->tutCog1;
    // The climb carries it off the bottom of the screen before the player has tapped it.
    const platform::Vector3 was = first.gearInner->position();
    // Both walls move, since the practice gear may stand on either. Gears hang on their walls and
    // go down with them.
    for (platform::Transform* wall : {field->leftSide.Get(), field->rightSide.Get()}) {
        const platform::Vector3 at = wall->localPosition;
        wall->localPosition = {at.x, at.y - 12.0f, at.z};
    }
    ASSERT_LT(first.gearInner->position().y, -6.4f) << "below the screen";
    Frame();
    CogController* replacement = field->tutCog1.Get();
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->isActive);
    EXPECT_TRUE(replacement->tutorialGear);
    // The walls are now 12 units lower, so a height meant for the screen has to be converted to
    // the wall's own coordinates. Reusing the old local height would put the new gear at was.y -
    // 12, off the screen again.
    EXPECT_GT(replacement->gearInner->position().y, -3.6f) << "placed where the player sees it";
    EXPECT_NE(replacement->gearInner->position().y, was.y - 12.0f);
    int live = 0;
    for (const CogController* gear : Placed()) {
        // A gear on its way out is still among the placed ones for a while, so fastExiting has to
        // be left out of the count.
        live += gear->tutorialGear && !gear->fastExiting ? 1 : 0;
    }
    EXPECT_EQ(live, 1) << "the one that went by is sent out and no longer counts";
    EXPECT_TRUE(hand->activeSelf()) << "the hand points at the replacement";
    const float offset = replacement->gearBase->position().x < 0.0f ? 1.05f : -1.05f;
    EXPECT_NEAR(hand->transform()->position().x, replacement->gearBase->position().x + offset, 1e-4f);

    // Still the first of three turns: the tutorial goes on only after three tapped gears.
    for (int turn = 0; turn < 3; ++turn) {
        // A gear that went by untapped uses up no turn: the flag must still be false before each
        // of the three taps.
        EXPECT_FALSE(tutorial->continueTutorial) << turn;
        Tap(*field->tutCog1);
        EndWindow();
    }
    EXPECT_TRUE(tutorial->continueTutorial);
}

TEST_F(CogGenTutorialTest, WithNoFreePlaceOnEitherWallTheGuidedGearsEndInsteadOfWaiting) {
    for (const float x : {field->leftX, field->rightX}) {
        // Nine gears on each wall, one unit apart, so any height between them is at most 0.5 from
        // a gear: 0.25 squared against a spacing of at least 3.61. PlaceCog accepts them because
        // it does not test the spacing itself; that is CanPlaceCog's part.
        for (float y = -4.0f; y <= 4.0f; y += 1.0f) {
            ASSERT_NE(field->PlaceCog({x, y, -2.0f}), nullptr);
        }
    }
    field->spawnTutorialStarterGears();
    Frame();
    EXPECT_TRUE(tutorial->continueTutorial) << "the tutorial does not wait on gears that were never placed";
    for (CogController* gear : Placed()) {
        EXPECT_FALSE(gear->tutorialGear);
    }
}

// The three gears of the current chain, in placing order (A right, B left, C right), all of one kind so
// that any two may link.
std::vector<CogController*> Chain(const std::vector<CogController*>& placed) {
    std::vector<CogController*> chain;
    for (CogController* gear : placed) {
        // Gears of a broken chain keep their flag while they leave, so without the second
        // condition a retry would return old and new gears together.
        if (gear->tutorialMultiGear && !gear->fastExiting) {
            gear->cogType = CogType::RED;
            chain.push_back(gear);
        }
    }
    return chain;
}

// Empty both for a gear without a label and for one whose label is hidden, so an old text on a
// hidden label is not taken for a shown gain.
std::string Label(const CogController& gear) {
    return gear.comboTxt && gear.comboTxt->gameObject()->activeSelf() ? gear.comboTxt->text : std::string();
}

TEST_F(CogGenTutorialTest, TheComboChainPaysNothingUntilItsLastLinkWhichScoresSixTimes) {
    field->spawnTutorialComboGears();
    std::vector<CogController*> chain = Chain(Placed());
    ASSERT_EQ(chain.size(), 3u);
    ASSERT_EQ(field->tutMultiGearsCount, 3);
    CogController& a = *chain[0];
    CogController& b = *chain[1];
    CogController& c = *chain[2];
    EXPECT_FALSE(a.leftSideCog);
    EXPECT_TRUE(b.leftSideCog);
    EXPECT_FALSE(c.leftSideCog);
    EXPECT_GE(std::fabs(c.gearBase->position().y - a.gearBase->position().y), 3.5f - 1e-4f);
    EXPECT_TRUE(hand->activeSelf()) << "the hand points at A";
    const float pointsBefore = Game::points.GetValue();

    Tap(a);
    // The counter holds the taps still missing from the chain and falls by one with each, 3 to 0.
    EXPECT_EQ(field->tutMultiGearsCount, 2);
    EXPECT_FLOAT_EQ(score->combo, 0.0f) << "activating the chain's first gear scores nothing";
    EXPECT_EQ(Label(a), "");
    Tap(b);
    EXPECT_EQ(field->tutMultiGearsCount, 1);
    EXPECT_FLOAT_EQ(score->combo, 0.0f) << "a middle link scores nothing";
    EXPECT_EQ(Label(b), "");
    EXPECT_FALSE(tutorial->continueTutorial);

    Tap(c);
    EXPECT_EQ(field->tutMultiGearsCount, 0);
    EXPECT_FLOAT_EQ(score->combo, 6.0f) << "the last link scores six times";
    EXPECT_EQ(Label(c), "+6m");
    // Six gains of the growing combo, each with its small random extra.
    const float gained = Game::points.GetValue() - pointsBefore;
    // The combo is still 0 before the last tap, which then pays 1 + 2 + 3 + 4 + 5 + 6 = 21 at
    // once. The six extras add 0.06 to 0.6, so the gain lies between 21.06 and 21.6.
    EXPECT_GE(gained, 21.0f + 6 * 0.01f - 1e-3f);
    EXPECT_LE(gained, 21.0f + 6 * 0.1f + 1e-3f);

    Frame();  // the sequence checks once per frame
    EXPECT_TRUE(tutorial->continueTutorial);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(field->tutFailCount, 0);
}

TEST_F(CogGenTutorialTest, ABrokenComboChainIsClearedAndPlacedAgainUntilItSucceeds) {
    field->spawnTutorialComboGears();
    std::vector<CogController*> first = Chain(Placed());
    ASSERT_EQ(first.size(), 3u);
    Tap(*first[0]);
    EndWindow();  // A's turn runs out with no link
    EXPECT_EQ(field->tutFailCount, 1);
    for (CogController* gear : first) {
        // Either state is fine: a gear may still be sliding out or may already have gone back to
        // its pool.
        EXPECT_TRUE(gear->fastExiting || !gear->isActive) << "the broken chain leaves";
    }
    EXPECT_FLOAT_EQ(score->combo, 0.0f) << "a broken chain pays nothing";

    Run(0.6f);  // a new chain 0.5 s after the failure
    EXPECT_TRUE(hand->activeSelf()) << "the hand points at the new chain";
    std::vector<CogController*> second = Chain(Placed());
    ASSERT_EQ(second.size(), 3u);
    // The counter starts from 3 again. If it kept the 2 left by the failed try, the second tap of
    // the new chain would look like one before the last.
    EXPECT_EQ(field->tutMultiGearsCount, 3);
    EXPECT_FALSE(tutorial->continueTutorial) << "the tutorial waits for a chain that succeeds";

    // Tapped in placing order, right, left, right, so that each tap after the first crosses the
    // shaft and links.
    for (CogController* gear : second) {
        Tap(*gear);
    }
    EXPECT_FLOAT_EQ(score->combo, 6.0f);
    EXPECT_EQ(Label(*second[2]), "+6m");
    Frame();
    EXPECT_TRUE(tutorial->continueTutorial) << "the first routine ends with the retried chain";
    // The earlier failure stays counted; a chain that succeeds neither adds to the number nor
    // clears it.
    EXPECT_EQ(field->tutFailCount, 1);
}

}  // namespace
