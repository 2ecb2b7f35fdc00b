/*
 * Builds the dialog parts on a test canvas and drives them in real time while game time stands
 * still. Open prepares the scene and has to come first in each test. The parameterised test
 * fetches every dialog from the ModalsManager by key, closes it with its own button and checks
 * that the freeze ends with it. The last test runs the ray backdrop through opening, turning and
 * closing under a time scale of 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menus/AlertModalController.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/progression/ReplayModalController.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

namespace {

class DialogScenePartsTest : public EnvironmentControllerScene {
  protected:
    // The order matters: Load provides the canvas that Build and Registry use, and the closing
    // frame lets the new components take their first step.
    void Open() {
        SceneKit::RegisterShared();
        Load();
        DialogSceneParts::Build(*canvas, Registry());
        Frame();
    }
    // Found by position, as the canvas's second child, so inserting a sibling before it breaks
    // this lookup.
    ModalsManager& Registry() const {
        return *canvas->transform()->GetChild(1)->gameObject()->GetComponent<ModalsManager>();
    }
    // Calls the handler directly, with default event data, so no pointer position or hit test is
    // involved.
    static void Click(platform::EventTrigger& trigger) {
        platform::PointerEventData data;
        trigger.OnPointerClick(data);
    }
};

// key also becomes the test's name, so it may hold only letters, digits and underscores.
struct KeyCase {
    const char* key;
    const char* controller;  // which dialog class the template carries
    bool filled;             // opened with Create
};

class DialogScenePartsDialogs : public DialogScenePartsTest, public ::testing::WithParamInterface<KeyCase> {};

// Each dialog of the scene leaves in real time while the game stands still, and is gone with its freeze.
TEST_P(DialogScenePartsDialogs, OpensOverTheFreezeAndItsOwnButtonClosesIt) {
    const KeyCase& c = GetParam();
    Open();
    BasicModalController* modal = nullptr;
    ASSERT_TRUE(Registry().TryGetModal(c.key, modal));
    // The casts tell which class the template really carries; a dialog that is neither replay nor
    // alert is reported as "basic".
    const bool alert = dynamic_cast<AlertModalController*>(modal) != nullptr;
    auto* replay = dynamic_cast<ReplayModalController*>(modal);
    EXPECT_EQ(std::string(c.controller), replay != nullptr ? "replay" : alert ? "alert" : "basic");
    if (c.filled) {
        // Both callbacks are null, so the button has to close the dialog without one.
        modal->Create("Title", "Message", "Yes", "No", nullptr, nullptr);
    }
    // Waits in real seconds, because scaled time doesn't advance while the time scale is 0.
    RunRealSeconds(0.5f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(modal->tmpTitle->text.empty()) << "every dialog shows a title";

    if (replay != nullptr) {
        // The replay dialog is closed through its "Close" object, looked up under the second
        // child, and not through buttonPositive.
        platform::EventTrigger* close = modal->transform()
                                            ->GetChild(1)
                                            ->Find("Close")
                                            ->gameObject()
                                            ->GetComponent<platform::EventTrigger>();
        Click(*close);
    } else {
        Click(*modal->buttonPositive);
    }
    // The click only starts the exit; the dialog is gone once kModalOut has passed, with half a
    // second allowed on top.
    EXPECT_TRUE(modal->isLeaving());
    RunRealSeconds(DialogSceneParts::kModalOut + 0.5f);
    EXPECT_EQ(Registry().transform()->childCount(), 0);
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogScenePartsDialogs,
                         ::testing::Values(KeyCase{"BasicModal", "basic", true},
                                           KeyCase{"LoginModal", "basic", true},
                                           KeyCase{"SmileModal", "alert", true},
                                           KeyCase{"ReplayModal", "replay", false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.key); });

TEST_F(DialogScenePartsTest, RayBackdropOpensTurnsAndPutsItselfAway) {
    Open();
    specialBackground* backdrop = DialogSceneParts::AddRayBackdrop(*scene, canvas->transform(), 1);
    EXPECT_FALSE(backdrop->gameObject()->activeSelf()) << "hidden until a reward moment shows it";
    // Frozen on purpose: the backdrop must open, turn and close on unscaled time.
    platform::Time::SetTimeScale(0.0f);
    backdrop->gameObject()->SetActive(true);
    backdrop->OpenBackground();
    RunRealSeconds(DialogSceneParts::kBackdropIn + 1.0f);
    const platform::Transform* rays = backdrop->transform()->GetChild(0);
    EXPECT_EQ(rays->name(), "Rays");
    const float turned = rays->localEulerAngles().z;
    // The expected angle is the elapsed share of one slow turn. If a turn took 20 s, 2 s would
    // give 36 degrees. This holds only within the first turn, and the 2 degrees allow for frame
    // steps.
    EXPECT_NEAR(turned, 360.0f * (DialogSceneParts::kBackdropIn + 1.0f) / DialogSceneParts::kRaysSlowTurn,
                2.0f);

    backdrop->CloseBackground();
    RunRealSeconds(DialogSceneParts::kBackdropOut + 0.1f);
    // Closing ends with the object deactivating itself, with no further call from the test.
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
}

}  // namespace
