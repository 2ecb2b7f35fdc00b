/*
 * Checks how InputSystem ties Input to the frames of a Scene: a Tick samples input before the
 * components update and passes the backends the unscaled frame time. TouchReader notes touch 0 in
 * Update and LateUpdate, and the first test compares both lists; the second reads the time an
 * InputScriptPlayer has counted.
 */
#include "platform/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputScriptPlayer.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform {
namespace {

// Reads touch 0 in Update and again in LateUpdate, as two different components of a frame would.
class TouchReader : public Component {
  public:
    // Reads before it presses, so its own entry for that frame cannot include the new press; only
    // LateUpdate could show a leak.
    void Update() override {
        inUpdate.push_back(Read());
        if (Time::frameCount() == pressInFrame) {
            Input::InjectMouseDown(0, {2, 2});
        }
    }
    void LateUpdate() override { inLateUpdate.push_back(Read()); }

    // No frame has this number, so by default the reader presses nothing.
    int pressInFrame = -1;
    std::vector<std::string> inUpdate;
    std::vector<std::string> inLateUpdate;

  private:
    static std::string Read() {
        if (Input::touchCount() == 0) {
            return "-";
        }
        switch (Input::GetTouch(0).phase) {
            case TouchPhase::Began:
                return "began";
            case TouchPhase::Ended:
                return "ended";
            default:
                return "held";
        }
    }
};

class InputSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override {
        // The scene goes first, while the process-wide state its components read is still in
        // place.
        scene.reset();
        ResetProcessState();
    }
    std::unique_ptr<Scene> scene;
};

TEST_F(InputSystemTest, EveryComponentOfAFrameSeesTheStateSampledAtItsStart) {
    // Installing again must hand back the same system.
    EXPECT_EQ(&InputSystem::Install(), &InputSystem::Install());
    scene = std::make_unique<Scene>("input");
    auto* reader = scene->CreateGameObject("reader")->AddComponent<TouchReader>();
    // A press during frame 4's Update is seen from frame 5 on, never half-way through frame 4.
    reader->pressInFrame = 4;

    scene->Tick(1.0f / 60.0f);
    Input::InjectMouseDown(0, {1, 1});
    Input::InjectMouseUp(0, {1, 1});
    for (int i = 0; i < 4; ++i) {
        scene->Tick(1.0f / 60.0f);
    }

    // Frame 1 is empty. The click injected after it takes frames 2 and 3, frame 4 is empty again,
    // and the press made during frame 4 shows in frame 5.
    const std::vector<std::string> expected{"-", "began", "ended", "-", "began"};
    EXPECT_EQ(reader->inUpdate, expected);
    EXPECT_EQ(reader->inLateUpdate, expected);
}

TEST_F(InputSystemTest, BackendsGetTheFramesRealTime) {
    InputSystem::Install();
    scene = std::make_unique<Scene>("input");
    auto& player = Input::AddBackend(std::make_unique<InputScriptPlayer>());
    Time::SetTimeScale(0.0f);  // a frozen game still reads real time
    for (int i = 0; i < 30; ++i) {
        scene->Tick(0.02f);
    }
    // 30 ticks of 0.02 s; scaled time would have stayed at 0.
    EXPECT_NEAR(player.elapsed(), 0.6, 1e-5);
}

}  // namespace
}  // namespace platform
