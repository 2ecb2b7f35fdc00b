/*
 * Plays real runs of the game scene and puts injected fingers on or near the pause button to see
 * which of them pause. The fixture brings each run to a state where pausing is allowed, a case
 * then adds its touch and at most one obstacle, and a single frame lets the button react. The
 * second test covers a finger that was already down before pausing became possible.
 */
#include "game/core/pauseButton.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "platform/input/Input.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class pauseButtonTest : public GameSceneFixture {
  protected:
    // A run in progress: a "Restart" load without the tutorial, pausing allowed.
    pauseButton& StartRun() {
        // Fingers and run state outlive a scene, so both are cleared before the load. Otherwise a
        // finger left down by the previous case would still be there in the new run.
        platform::Input::Reset();
        ResetRunState();
        LoadGame("Restart");
        // The tutorial would block pausing. It is switched off before the first frame, and the two
        // checks below confirm that the run really starts open to pausing.
        SetTutorial(false);
        RunFrames(1);
        EXPECT_TRUE(Game::canPause);
        EXPECT_FALSE(Game::inTutorial);
        return *FindAny("PauseButton")->GetComponent<pauseButton>();
    }
    // Both signs are needed: one case clears canPause itself, and by that flag alone it would look
    // paused.
    static bool Paused() { return !Game::canPause && Menu().disableInput; }

    // A screen point that the main camera turns into exactly this world point: pixels are floats, so
    // the nearest one is searched for a few steps either way.
    static platform::Vector2 ExactScreen(platform::Vector3 world) {
        const platform::Camera& camera = *Controller().mainCamera;
        platform::Vector2 screen = ScreenOf(world);
        for (float* axis : {&screen.x, &screen.y}) {
            const bool isX = axis == &screen.x;
            const float target = isX ? world.x : world.y;
            auto read = [&] {
                const platform::Vector3 back = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
                return isX ? back.x : back.y;
            };
            for (int step = 0; step < 256 && read() != target; ++step) {
                *axis = std::nextafter(*axis, read() < target ? 1e9f : -1e9f);
            }
            EXPECT_EQ(read(), target) << "no screen point maps onto the edge exactly";
        }
        return screen;
    }
};

TEST_F(pauseButtonTest, OnlyATouchBeginningStrictlyInsideTheSquarePauses) {
    struct Case {
        std::string name;
        bool pauses;
        // Puts fingers down (and sets the run state) given the button's world centre.
        std::function<void(platform::Vector3)> touch;
    };
    // Offsets are in world units from the button's centre. The square reaches 0.5 each way, so
    // 0.45 is inside and 0.6 is outside.
    auto at = [](platform::Vector3 centre, float dx, float dy) {
        return ScreenOf({centre.x + dx, centre.y + dy, 0.0f});
    };
    const std::vector<Case> cases = {
        {"centre", true,
         [&](platform::Vector3 c) { platform::Input::InjectTouchDown(0, at(c, 0.0f, 0.0f)); }},
        {"just inside a corner", true,
         [&](platform::Vector3 c) { platform::Input::InjectTouchDown(0, at(c, 0.45f, -0.45f)); }},
        {"right edge", false,
         [&](platform::Vector3 c) { platform::Input::InjectTouchDown(0, at(c, 0.5f, 0.0f)); }},
        {"below the bottom edge", false,
         [&](platform::Vector3 c) { platform::Input::InjectTouchDown(0, at(c, 0.0f, -0.6f)); }},
        {"in the tutorial", false,
         [&](platform::Vector3 c) {
             // Set after StartRun has checked for the opposite, so the touch on the centre is
             // refused for this reason alone.
             Game::inTutorial = true;
             platform::Input::InjectTouchDown(0, at(c, 0.0f, 0.0f));
         }},
        {"pausing not allowed", false,
         [&](platform::Vector3 c) {
             Game::canPause = false;
             platform::Input::InjectTouchDown(0, at(c, 0.0f, 0.0f));
         }},
        {"button hidden", false,
         [&](platform::Vector3 c) {
             FindAny("PauseButton")->GetComponent<pauseButton>()->button->gameObject()->SetActive(false);
             platform::Input::InjectTouchDown(0, at(c, 0.0f, 0.0f));
         }},
        {"second finger on it", false,
         [&](platform::Vector3 c) {
             // Finger 0 lands well away from the button and finger 1 on its centre. The next case
             // swaps the two, which together shows that the first finger decides.
             platform::Input::InjectTouchDown(0, at(c, -2.0f, -4.0f));
             platform::Input::InjectTouchDown(1, at(c, 0.0f, 0.0f));
         }},
        {"first finger on it, second elsewhere", true,
         [&](platform::Vector3 c) {
             platform::Input::InjectTouchDown(0, at(c, 0.0f, 0.0f));
             platform::Input::InjectTouchDown(1, at(c, -2.0f, -4.0f));
         }},
    };
    for (const Case& c : cases) {
        // A fresh run for each case, since a successful pause or a changed flag would otherwise
        // spill into the next one.
        pauseButton& pause = StartRun();
        // Read from the newly loaded button, because the one from the previous case went with its
        // scene.
        const platform::Vector3 centre = pause.button->position();
        c.touch(centre);
        // The touch counts as beginning during this one frame, so it has to be injected before the
        // frame runs.
        RunFrames(1);
        EXPECT_EQ(Paused(), c.pauses) << c.name;
    }
}

TEST_F(pauseButtonTest, AFingerHeldFromBeforeNeverPauses) {
    pauseButton& pause = StartRun();
    // Pausing is off during the one frame in which the touch begins. When it comes back on the
    // finger is merely held, and three more frames must not take it for a new touch.
    Game::canPause = false;
    platform::Input::InjectTouchDown(0, ScreenOf(pause.button->position()));
    RunFrames(1);
    Game::canPause = true;
    RunFrames(3);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(pause.mPos.x, 0.0f) << "no touch was read: mPos stays as it was";
}

}  // namespace
