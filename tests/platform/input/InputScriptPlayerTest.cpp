#include "platform/input/InputScriptPlayer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

namespace platform {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// What touch 0 and the back key looked like in one frame.
struct Seen {
    int frame;
    std::string what;
    Vector2 position;
};

class InputScriptPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    InputScriptPlayer& Play(std::string_view text) {
        return Input::AddBackend(std::make_unique<InputScriptPlayer>(InputScript::Parse(text)));
    }

    // Runs frames at 1/60 s and notes every frame in which something happened.
    std::vector<Seen> Run(int frames) {
        std::vector<Seen> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Sample(kStep);
            if (Input::GetKeyDown(KeyCode::Escape)) {
                seen.push_back({frame, "back", {}});
            }
            if (Input::touchCount() > 0) {
                const Touch t = Input::GetTouch(0);
                static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
                const std::string name = names[static_cast<int>(t.phase)];
                if (t.phase != TouchPhase::Stationary) {
                    seen.push_back({frame, name, t.position});
                }
            }
        }
        return seen;
    }
};

TEST_F(InputScriptPlayerTest, TapsAndBackArriveAtTheirFrames) {
    Play("0.5 tap 100 200\n1.0 back\n1.5 tap 300 400\n");
    const std::vector<Seen> seen = Run(100);
    ASSERT_EQ(seen.size(), 5u);
    // 0.5 s is the 30th frame of 1/60 s; the release shows one frame later.
    EXPECT_EQ(seen[0].frame, 30);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[0].position, Vector2(100, 200));
    EXPECT_EQ(seen[1].frame, 31);
    EXPECT_EQ(seen[1].what, "ended");
    EXPECT_EQ(seen[2].frame, 60);
    EXPECT_EQ(seen[2].what, "back");
    EXPECT_EQ(seen[3].frame, 90);
    EXPECT_EQ(seen[3].position, Vector2(300, 400));
    EXPECT_EQ(seen[4].frame, 91);
}

TEST_F(InputScriptPlayerTest, HoldStaysDownForItsDuration) {
    InputScriptPlayer& player = Play("0.1 hold 50 60 0.5\n");
    const std::vector<Seen> seen = Run(60);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].frame, 6);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[1].frame, 36);
    EXPECT_EQ(seen[1].what, "ended");
    EXPECT_EQ(seen[1].position, Vector2(50, 60));
    EXPECT_TRUE(player.finished());
    EXPECT_NEAR(player.elapsed(), 1.0, 1e-6);
}

TEST_F(InputScriptPlayerTest, SwipeDragsInStepsAndEndsAtItsTarget) {
    Play("0 swipe 100 500 400 500 0.05\n");
    const std::vector<Seen> seen = Run(10);
    // Pressed on frame 1 (time 1/60), dragged on frame 2, lifted at its target when 0.05 s is reached
    // on frame 3. The drag follows the time since the written start, not since the press.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[0].frame, 1);
    EXPECT_EQ(seen[0].position, Vector2(100, 500));
    EXPECT_EQ(seen[1].what, "moved");
    EXPECT_EQ(seen[1].frame, 2);
    EXPECT_NEAR(seen[1].position.x, 100 + 300 * (2.0f / 60.0f) / 0.05f, 1e-3);
    EXPECT_EQ(seen[2].what, "ended");
    EXPECT_EQ(seen[2].frame, 3);
    EXPECT_EQ(seen[2].position, Vector2(400, 500));
}

TEST_F(InputScriptPlayerTest, SwipeFasterThanAFrameStillBeginsBeforeItEnds) {
    Play("0 swipe 10 10 90 10 0\n");
    const std::vector<Seen> seen = Run(3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[0].position, Vector2(10, 10));
    EXPECT_EQ(seen[1].what, "ended");
    EXPECT_EQ(seen[1].position, Vector2(90, 10));
}

// Presses written closer together than frames. Input shows one press or release per frame, so they
// come out one after another, in order; and they wait in the player rather than piling up in the
// input's own queue, so once the player is finished nothing more arrives.
TEST_F(InputScriptPlayerTest, PressesDueFasterThanFramesComeOutInOrderAndWaitInThePlayer) {
    constexpr int kTaps = 400;
    constexpr int kBacks = 100;
    std::vector<InputScript::Gesture> gestures;
    for (int i = 0; i < kTaps; ++i) {
        InputScript::Gesture tap;
        tap.time = 0.001 * i;
        tap.from = {static_cast<float>(i), 7};
        gestures.push_back(tap);
        if (i < kBacks) {
            InputScript::Gesture back;
            back.kind = InputScript::Gesture::Kind::Back;
            back.time = tap.time;
            gestures.push_back(back);
        }
    }
    InputScriptPlayer& player = Input::AddBackend(std::make_unique<InputScriptPlayer>(InputScript(gestures)));

    std::vector<Seen> began;
    int ended = 0;
    int backs = 0;
    int finishedAt = 0;
    int lastEventAt = 0;
    for (int frame = 1; frame <= 3 * kTaps; ++frame) {
        Input::Sample(kStep);
        const bool back = Input::GetKeyDown(KeyCode::Escape);
        const bool keyUp = Input::GetKeyUp(KeyCode::Escape);
        backs += back ? 1 : 0;
        bool any = back || keyUp;
        if (Input::touchCount() > 0) {
            const Touch t = Input::GetTouch(0);
            if (t.phase == TouchPhase::Began) {
                began.push_back({frame, "began", t.position});
                any = true;
            } else if (t.phase == TouchPhase::Ended) {
                ++ended;
                any = true;
            }
        }
        if (any) {
            lastEventAt = frame;
        }
        if (finishedAt == 0 && player.finished()) {
            finishedAt = frame;
        }
    }
    ASSERT_EQ(began.size(), static_cast<std::size_t>(kTaps));
    for (int i = 0; i < kTaps; ++i) {
        ASSERT_EQ(began[i].position, Vector2(static_cast<float>(i), 7)) << "tap " << i;
        // Down on one frame, up on the next.
        EXPECT_EQ(began[i].frame, 1 + 2 * i) << "tap " << i;
    }
    EXPECT_EQ(ended, kTaps);
    EXPECT_EQ(backs, kBacks);
    EXPECT_EQ(finishedAt, lastEventAt) << "input arrived after the player had sent everything";
}

TEST_F(InputScriptPlayerTest, GesturesAddedLateStartAtTheNextFrameAndWaitTheirTurn) {
    InputScriptPlayer& player = Input::AddBackend(std::make_unique<InputScriptPlayer>());
    Run(10);
    InputScript::Gesture hold;
    hold.kind = InputScript::Gesture::Kind::Hold;
    hold.from = {1, 1};
    hold.duration = 0.1;
    InputScript::Gesture tap;
    tap.from = {2, 2};
    player.Add(hold);
    player.Add(tap);
    EXPECT_FALSE(player.finished());
    const std::vector<Seen> seen = Run(20);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].frame, 1);
    EXPECT_EQ(seen[0].position, Vector2(1, 1));
    // The hold counts from the time of the frame before it started, so it is lifted 0.1 s after that.
    EXPECT_EQ(seen[1].frame, 6);
    EXPECT_EQ(seen[1].what, "ended");
    // The tap was due long ago, but the finger was busy; it goes down the frame after the release.
    EXPECT_EQ(seen[2].frame, 7);
    EXPECT_EQ(seen[2].what, "began");
    EXPECT_EQ(seen[2].position, Vector2(2, 2));
    EXPECT_EQ(seen[3].frame, 8);
    EXPECT_EQ(seen[3].what, "ended");
    EXPECT_TRUE(player.finished());
}

class InputScriptPlayerCameraTest : public InputScriptPlayerTest {
  protected:
    void SetUp() override {
        InputScriptPlayerTest::SetUp();
        scene = std::make_unique<Scene>("input");
        GameObject* object = scene->CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    }
    void TearDown() override {
        scene.reset();
        InputScriptPlayerTest::TearDown();
    }

    std::unique_ptr<Scene> scene;
    Camera* camera = nullptr;
};

TEST_F(InputScriptPlayerCameraTest, WorldTapsGoThroughTheMainCamera) {
    Play("0 tapw 0 0\n0.1 tapw 1.5 -2.5\n");
    const std::vector<Seen> seen = Run(10);
    ASSERT_EQ(seen.size(), 4u);
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    EXPECT_EQ(seen[0].position, Vector2(w / 2, h / 2));
    const Vector3 back = camera->ScreenToWorldPoint(Vector3(seen[2].position));
    EXPECT_NEAR(back.x, 1.5f, 1e-4);
    EXPECT_NEAR(back.y, -2.5f, 1e-4);
    // One world unit is a tenth of the screen height here.
    EXPECT_NEAR(seen[2].position.y, h / 2 - 2.5f * h / 10, 1e-3);
}

TEST_F(InputScriptPlayerCameraTest, WorldSwipeFollowsAMovingCamera) {
    Play("0 swipew -1 0 1 0 0.05\n");
    Input::Sample(kStep);
    camera->transform()->SetPosition({1.0f, 0.0f, -10.0f});
    Input::Sample(kStep);
    Input::Sample(kStep);
    ASSERT_EQ(Input::touchCount(), 1);
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The drag ends over world x = 1, which is now the middle of the screen.
    EXPECT_NEAR(Input::GetTouch(0).position.x, Screen::width() / 2.0f, 1e-3);
}

TEST_F(InputScriptPlayerCameraTest, WithoutAMainCameraWorldGesturesAreSkippedWithAWarning) {
    camera->gameObject()->SetTag("Untagged");
    Play("0 tapw 0 0\n0.05 tap 5 5\n");
    ScopedLogCapture log;
    const std::vector<Seen> seen = Run(10);
    EXPECT_TRUE(log.Contains("line 1: no main camera"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].position, Vector2(5, 5));
}

}  // namespace
}  // namespace platform
