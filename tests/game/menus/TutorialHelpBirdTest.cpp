#include "game/menus/TutorialHelpBird.hpp"

#include <memory>

#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

namespace {

class TutorialHelpBirdTest : public SaveDataScene {
  protected:
    void SetUp() override {
        SaveDataScene::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        SaveDataScene::TearDown();
    }

    TutorialHelpBird& AddTutorial() {
        platform::GameObject* object = scene->CreateGameObject("Tutorial");
        object->SetActive(false);
        bubble = scene->CreateGameObject("SpeechBubble", object->transform());
        bubble->SetActive(false);
        auto* tutorial = object->AddComponent<TutorialHelpBird>();
        tutorial->speechBubble = bubble;
        return *tutorial;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene->Tick(1.0f / 60.0f);
        }
    }
    static bool TutorialSetting() {
        return OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active;
    }

    platform::GameObject* bubble = nullptr;
};

TEST_F(TutorialHelpBirdTest, ShowsTheHintThenEndsForGood) {
    LoadAndRunFirstFrame();
    ASSERT_TRUE(TutorialSetting());
    TutorialHelpBird& tutorial = AddTutorial();
    tutorial.hintSeconds = 1.0f;
    tutorial.gameObject()->SetActive(true);  // the run controller opens it
    Game::inTutorial = true;
    EXPECT_TRUE(bubble->activeSelf());

    Frames(30);
    EXPECT_TRUE(tutorial.gameObject()->activeSelf());
    EXPECT_TRUE(Game::inTutorial);
    Frames(40);
    EXPECT_FALSE(tutorial.gameObject()->activeSelf());
    EXPECT_FALSE(Game::inTutorial);
    EXPECT_FALSE(TutorialSetting());

    Load();
    EXPECT_FALSE(TutorialSetting()) << "stored, so the next start has no tutorial";
}

TEST_F(TutorialHelpBirdTest, FadeOutRaisesTheTimeScaleAtTwoPerRealSecond) {
    LoadAndRunFirstFrame();
    TutorialHelpBird& tutorial = AddTutorial();
    tutorial.gameObject()->SetActive(true);
    platform::Time::SetTimeScale(0.0f);
    tutorial.EnableFadeOut();
    Frames(15);
    EXPECT_NEAR(platform::Time::timeScale(), 0.5f, 1e-4f);
    EXPECT_TRUE(bubble->activeSelf());
    Frames(16);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(bubble->activeSelf()) << "the bubble goes once the game runs again";
    EXPECT_FALSE(tutorial.fadeOut);
    EXPECT_TRUE(tutorial.gameObject()->activeSelf()) << "the fade-out alone does not end the tutorial";
}

}  // namespace
