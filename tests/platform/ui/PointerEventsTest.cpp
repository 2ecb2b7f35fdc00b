/*
 * Sends simulated presses, moves and releases through the UI and records which handlers run.
 * Positions are given in canvas units and passed to the fixture's pointer helpers, and the outcome
 * is read from call lists or counters. One group of tests covers when a button clicks and how it
 * looks, another how a press travels up the tree. The rest cover event triggers and the lifetime
 * of listeners, which are held by Subscription tokens that must be kept for as long as the
 * listener should run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/IPointerDownHandler.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace platform::uitest {
namespace {

// Counts presses on its element, as the game's tap-to-dismiss component does.
class DownCounter : public Component, public IPointerDownHandler {
  public:
    void OnPointerDown(PointerEventData& eventData) override {
        ++downs;
        // In screen coordinates, which is why the test compares it with Screen(...) and not with
        // the canvas point.
        lastPosition = eventData.position;
    }
    int downs = 0;
    Vector2 lastPosition;
};

class ButtonTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        button = AddImage("button", {0, 0}, {300, 200})->gameObject()->AddComponent<Button>();
        // The token is kept in a member so the listener lives as long as the test.
        first = button->onClick.AddListener([this] { calls.push_back("first"); });
        second = button->onClick.AddListener([this] { calls.push_back("second"); });
    }

    Button* button = nullptr;
    // Declared before the tokens, so it is destroyed after them and no listener outlasts the list
    // it writes to.
    std::vector<std::string> calls;
    Subscription first;
    Subscription second;
};

TEST_F(ButtonTest, TapRunsListenersInOrder) {
    Tap({10, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // The button reaches 150 across and 100 up, so this point is still within it.
    Tap({-140, 90});  // inside, near the corner
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ButtonTest, ClickWaitsForTheRelease) {
    Press({0, 0});
    Frame();
    // A press alone, even with a frame passing, runs no listener; the click comes with the
    // release.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(button->isPointerDown());
    Release({0, 0});
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(button->isPointerDown());
}

struct NoClickCase {
    const char* name;
    bool interactable;
    bool groupInteractable;
    Vector2 pressAt;
    Vector2 moveTo;
    Vector2 releaseAt;
};

void PrintTo(const NoClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonNoClick : public ButtonTest, public ::testing::WithParamInterface<NoClickCase> {};

// Every case breaks one condition for a click: the button or its group is not interactable, the
// press or the release misses the button, or the pointer strays too far. In the last case it moves
// 30 units, or 15 pixels, and returns, which shows that coming back does not undo a drag.
TEST_P(ButtonNoClick, DoesNotClick) {
    const NoClickCase& c = GetParam();
    button->interactable = c.interactable;
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    Press(c.pressAt);
    Move(c.moveTo);
    Release(c.releaseAt);
    EXPECT_TRUE(calls.empty());
}

// Canvas units are half pixels here, and the threshold is 10 pixels: 20 canvas units.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonNoClick,
    ::testing::Values(NoClickCase{"notInteractable", false, true, {0, 0}, {0, 0}, {0, 0}},
                      NoClickCase{"groupNotInteractable", true, false, {0, 0}, {0, 0}, {0, 0}},
                      NoClickCase{"releasedElsewhere", true, true, {0, 0}, {0, 300}, {0, 300}},
                      NoClickCase{"pressedElsewhere", true, true, {0, 300}, {0, 0}, {0, 0}},
                      NoClickCase{"draggedPastThresholdAndBack", true, true, {0, 0}, {30, 0}, {0, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ButtonTest, SmallWobbleBelowThresholdStillClicks) {
    Press({0, 0});
    Move({16, 0});  // 8 pixels
    Release({16, 0});
    EXPECT_EQ(calls.size(), 2u);

    // The same 8 pixel move now exceeds the threshold and counts as a drag, so the total stays at
    // 2.
    events->pixelDragThreshold = 5;
    Press({0, 0});
    Move({16, 0});
    Release({16, 0});
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, PressedTintFollowsState) {
    auto* image = button->GetComponent<Image>();
    Frame();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    // With no fade the pressed colour is in place right after the press, with no frames to wait
    // for.
    button->colors.fadeDuration = 0.0f;
    Press({0, 0});
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Release({0, 0});
    button->interactable = false;
    // The disabled colour is checked after a frame has run, as no pointer event follows the
    // change.
    Frame();
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, PressBubblesToTheNearestHandlerAbove) {
    // Sits on the canvas root, above both the label and the button, so it sees only presses that
    // nothing nearer handles.
    auto* dismiss = canvas->gameObject()->AddComponent<DownCounter>();
    AddImage("label", {0, 400}, {200, 100});
    Press({0, 400});  // a plain image: the press goes up to the canvas root
    Release({0, 400});
    EXPECT_EQ(dismiss->downs, 1);
    EXPECT_EQ(dismiss->lastPosition, Screen({0, 400}));
    Tap({0, 0});  // the button takes its own press
    EXPECT_EQ(dismiss->downs, 1);
    Tap({0, 800});  // empty screen: no element, no event
    EXPECT_EQ(dismiss->downs, 1);
}

TEST_F(UiFixture, EventTriggerRunsEntriesOfTheEventInOrder) {
    auto* trigger = AddImage("dialog button", {0, 0}, {300, 200})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> calls;
    std::vector<Subscription> tokens;
    auto add = [&](EventTriggerType type, std::string name) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        // The listener is added before the entry is moved into the list, so the subscription has
        // to survive that move.
        tokens.push_back(entry.callback.AddListener([&calls, name](BaseEventData& data) {
            calls.push_back(name);
            // Handlers get the base type; for pointer events the object behind it must be the
            // pointer kind.
            EXPECT_NE(dynamic_cast<PointerEventData*>(&data), nullptr);
        }));
        trigger->triggers.push_back(std::move(entry));
    };
    add(EventTriggerType::PointerClick, "action");
    add(EventTriggerType::PointerDown, "down");
    add(EventTriggerType::PointerClick, "out animation");

    Press({0, 0});
    // "down" was added second but runs alone here: entries are chosen by event type first, and
    // list order matters only among those that match.
    EXPECT_EQ(calls, std::vector<std::string>{"down"});
    Release({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "action", "out animation"}));
}

// Keeps a listener's token as a member, as owners do.
class ClickCounter : public Component {
  public:
    void Listen(Button& button) {
        // The lambda holds this, so the listener must not outlive the component. Storing the token
        // in a member ties the two together.
        click_ = button.onClick.AddListener([this] { ++calls; });
    }
    int calls = 0;

  private:
    Subscription click_;
};

TEST_F(UiFixture, ListenerEndsWithItsOwnerOrItsToken) {
    auto* button = AddImage("button", {0, 0}, {300, 200})->gameObject()->AddComponent<Button>();
    GameObject* row = scene->CreateGameObject("row");
    row->AddComponent<ClickCounter>()->Listen(*button);
    int loose = 0;
    Subscription token = button->onClick.AddListener([&loose] { ++loose; });
    Tap({0, 0});
    EXPECT_EQ(row->GetComponent<ClickCounter>()->calls, 1);
    // Destroying the row destroys its counter and, with it, the token, which removes the listener
    // from the button.
    Object::DestroyImmediate(row);
    token.Unsubscribe();
    EXPECT_EQ(button->onClick.GetListenerCount(), 0);
    Tap({0, 0});  // would reach the destroyed counter if its listener outlived it
    // Still 1 from the first tap, since the token was ended by hand before the second.
    EXPECT_EQ(loose, 1);
}

TEST_F(UiFixture, TriggerEntriesAddedDuringAnEventWaitAndTheOthersStillRun) {
    auto* trigger = AddImage("dialog button", {0, 0}, {300, 200})->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> calls;
    std::vector<Subscription> tokens;
    auto add = [&](std::string name, std::function<void()> also = {}) {
        EventTrigger::Entry entry;
        tokens.push_back(entry.callback.AddListener([&calls, name, also](BaseEventData&) {
            calls.push_back(name);
            // An empty std::function throws when called, and most entries are added without one.
            if (also) {
                also();
            }
        }));
        trigger->triggers.push_back(std::move(entry));
    };
    // The first listener grows the list past its capacity: every entry moves while the event runs.
    bool grown = false;
    add("grow", [&] {
        // Lets the growth happen once, so the second tap runs a list of known length.
        if (!grown) {
            grown = true;
            for (int i = 0; i < 16; ++i) {
                add("late");
            }
        }
    });
    add("second");

    Tap({0, 0});
    // The sixteen entries added during the first tap do not run in it, and "second" is still
    // reached after the list has moved.
    EXPECT_EQ(calls, (std::vector<std::string>{"grow", "second"}));
    calls.clear();
    Tap({0, 0});
    // The two original entries plus the sixteen late ones, which now run after them in the order
    // they were added.
    ASSERT_EQ(calls.size(), 18u);
    EXPECT_EQ(calls[0], "grow");
    EXPECT_EQ(calls[1], "second");
    EXPECT_EQ(calls[17], "late");
}

}  // namespace
}  // namespace platform::uitest
