/*
 * Builds a small canvas by hand and checks what its starter component does in its creation step
 * for each start mode. The mode sits in a static of GameState, so it is set before the canvas is
 * built and cleared at the end. No frame is ticked: each expectation concerns what is already done
 * when the root becomes active.
 */
#include "game/core/canvasStarter.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/GameState.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"

namespace {

// Counts its wake-ups, to see that a panel ran its creation step.
class WakeProbe : public platform::Component {
  public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

struct Canvas {
    platform::Ref<platform::GameObject> root;
    std::vector<platform::Ref<platform::GameObject>> firstChildren;
    platform::Ref<platform::GameObject> door, door2, logoBack, logoFront, pause, credits;
    // A plain pointer into the second door, good for as long as that door's scene lives.
    WakeProbe* door2Probe = nullptr;
};

// Seven panels with an inactive first child each, the two doors (inactive), their logos and two panels.
Canvas Build(platform::Scene& scene) {
    Canvas c;
    platform::GameObject* root = scene.CreateGameObject("Canvas");
    // With the root inactive, adding the starter does not yet run its creation step, which leaves
    // time to fill in its references.
    root->SetActive(false);
    c.root = root;
    for (int i = 0; i < 7; ++i) {
        platform::GameObject* panel = scene.CreateGameObject("Panel" + std::to_string(i), root->transform());
        platform::GameObject* first = scene.CreateGameObject("First", panel->transform());
        first->SetActive(false);
        c.firstChildren.emplace_back(first);
    }
    // These objects stand outside the canvas root. Switching the root on therefore cannot show
    // them, and whatever turns active later was activated by the starter.
    auto hidden = [&scene](const char* name) {
        platform::GameObject* object = scene.CreateGameObject(name);
        object->SetActive(false);
        return object;
    };
    c.door = hidden("DoorScreen");
    c.logoBack = scene.CreateGameObject("LogoBack", c.door->transform());
    c.logoFront = scene.CreateGameObject("LogoFront", c.door->transform());
    c.door2 = hidden("DoorScreen2");
    c.door2Probe = c.door2->AddComponent<WakeProbe>();
    c.pause = hidden("Pause");
    c.credits = hidden("Credits");

    auto* starter = root->AddComponent<canvasStarter>();
    starter->DoorScreen = c.door;
    starter->DoorScreen2 = c.door2;
    starter->Door1LogoBack = c.logoBack;
    starter->Door1LogoFront = c.logoFront;
    starter->PauseModal = c.pause;
    starter->CreditsModal = c.credits;
    root->SetActive(true);  // the creation step
    return c;
}

TEST(canvasStarterTest, PicksTheDoorForTheStartMode) {
    struct Case {
        std::optional<std::string> mode;
        bool longDoor;
    };
    // An unset mode and an unknown one both get the long door; "Home" and "Restart" get the short
    // one.
    for (const Case& mode :
         {Case{std::nullopt, true}, Case{"Home", false}, Case{"Restart", false}, Case{"Anything", true}}) {
        // Must come before Build, whose last step makes the starter read the mode.
        GameState::State = mode.mode;
        platform::Scene scene("Game");
        const Canvas c = Build(scene);
        const std::string label = mode.mode.value_or("unset");
        if (mode.longDoor) {
            // A Ref turns false once its object is destroyed, so this has to hold before the door
            // is dereferenced.
            ASSERT_TRUE(c.door) << label;
            EXPECT_TRUE(c.door->activeSelf()) << label;
            EXPECT_FALSE(c.logoBack->activeSelf()) << label;
            EXPECT_FALSE(c.logoFront->activeSelf()) << label;
            EXPECT_FALSE(c.door2->activeSelf()) << label;
            // The probe sits on an object that was created inactive, so one wake-up means the door
            // was switched on for a moment and then hidden again.
            EXPECT_EQ(c.door2Probe->awakes, 1) << label << ": the short door is set up though hidden";
        } else {
            EXPECT_FALSE(c.door) << label << ": gone at once, before any first frame";
            EXPECT_TRUE(c.door2->activeSelf()) << label;
        }
        EXPECT_TRUE(c.pause->activeSelf()) << label;
        EXPECT_TRUE(c.credits->activeSelf()) << label;
        for (int i = 0; i < 7; ++i) {
            // Panels 3 and 4 must keep their first child hidden, so a starter that simply prepares
            // all seven fails here.
            const bool prepared = i == 0 || i == 1 || i == 2 || i == 5 || i == 6;
            EXPECT_EQ(c.firstChildren[static_cast<std::size_t>(i)]->activeSelf(), prepared)
                << label << " panel " << i;
        }
    }
    // The static outlives the scenes, and a leftover mode would pick the door for later tests.
    GameState::State.reset();
}

}  // namespace
