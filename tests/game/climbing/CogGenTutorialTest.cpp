#include <gtest/gtest.h>

#include <memory>

#include "game/menus/TutorialHelpBird.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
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
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("Idle", nullptr).AddState("In", nullptr).AddState("Out", nullptr);
        hand->AddComponent<platform::Animator>()->controller = states;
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
    CogController& first = *field->tutCog1;
    EXPECT_TRUE(first.tutorialGear);
    EXPECT_TRUE(hand->activeSelf());
    const float offset = first.gearBase->position().x < 0.0f ? 1.05f : -1.05f;
    EXPECT_NEAR(hand->transform()->position().x, first.gearBase->position().x + offset, 1e-4f);

    Tap(first);
    EXPECT_FLOAT_EQ(score->combo, 2.0f) << "a practice gear scores twice";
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
    EXPECT_FALSE(tutorial->continueTutorial);

    Tap(third);
    EndWindow();
    EXPECT_TRUE(tutorial->continueTutorial);
    for (CogController* gear : {&first, &second, &third}) {
        EXPECT_TRUE(gear->tutorialGear);
    }
}

}  // namespace
