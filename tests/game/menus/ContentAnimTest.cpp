/*
 * Drives the store's tab switchers, vertical and horizontal, and the component that scales the UI
 * drag threshold. A fixture builds the whole panel in a scene. Some tests press tabs and tick
 * frames, so that the Animator raises the switcher's events on its own clock; others call the
 * event methods by hand to look at one step. In both, a request stores the wanted screen and
 * number first, and a later event applies them. The audio recording and time scale are shared by
 * the whole process, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/ButtonScrollFix.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/ContentAnimHorizontal.hpp"
#include "game/menus/ScreenManager.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

// One tick at 60 frames a second; every timed wait below is made of whole steps of this length.
constexpr float kFrame = 1.0f / 60.0f;
// Both colours differ from black and white, which the tests expect on an inactive tab's image and
// an active tab's label, so a mixed-up tint cannot pass.
const platform::Color kActiveTint{0.9f, 0.6f, 0.1f, 1.0f};
const platform::Color kInactiveLabel{0.4f, 0.4f, 0.5f, 1.0f};

// A screen that counts how often it was about to be shown.
class CountingScreen : public platform::Component, public ScreenManager {
  public:
    // Counting, rather than setting a flag, lets a test see a second refresh for one swap as well
    // as a missing one.
    void WillBecomeActive() override { ++refreshes; }
    int refreshes = 0;
};

// The recording keeps growing during a test, so callers compare running totals: 1 after the first
// accepted press, 2 after the next.
std::size_t Clicks() {
    return platform::AudioSystem::Recording().OneShotsOf("event:/UI/General/Button click").size();
}

// The store panel as the switcher expects it: its first child holds a header, screens 1 to 4 (each with
// its sliding content), a spare child and the row of four tabs.
class SwitcherFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes before the time scale is set, which must still be zero when the test
        // body starts.
        platform::ResetProcessState();
        DialogSceneParts::RegisterFields();
        platform::Time::SetTimeScale(0.0f);  // panels switch over a frozen game
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed before the process state is reset
        // under them.
        scene.reset();
        platform::ResetProcessState();
    }

    // Builds a new panel around the given switcher type and returns the component, which the scene
    // owns. A test may call it repeatedly: every pointer member is filled again, but references
    // and pointers kept from an earlier call are then dangling.
    template <class Switcher>
    Switcher& Build() {
        // The new scene is constructed before the assignment destroys the old one, so two scenes
        // exist for a moment on a second call.
        scene = std::make_unique<platform::Scene>("Game");
        panel = scene->CreateGameObject("StorePanel");
        panel->AddComponent<platform::RectTransform>();
        platform::GameObject* holder = Child(*panel, "Screens");
        // Creation order matters here: the header takes child index 0, so screen i sits at index
        // i, with the spare child at 5 and the tab row at 6.
        Child(*holder, "Header");
        for (int i = 1; i <= 4; ++i) {
            platform::GameObject* screen = Child(*holder, "Screen" + std::to_string(i));
            screens[static_cast<std::size_t>(i - 1)] = screen->AddComponent<CountingScreen>();
            contents[static_cast<std::size_t>(i - 1)] =
                Child(*screen, "Content")->GetComponent<platform::RectTransform>();
            // Just the first screen starts visible, in step with the active screen and tab handed
            // to the switcher below.
            screen->SetActive(i == 1);
        }
        Child(*holder, "Spare");
        platform::GameObject* row = Child(*holder, "Tabs");
        for (int i = 0; i < 4; ++i) {
            tabs[static_cast<std::size_t>(i)] = DialogSceneParts::AddTab(
                *scene, row->transform(), "Tab" + std::to_string(i + 1), "Tab", {}, {180, 90});
        }
        characterButtons = Child(*panel, "CharacterButtons");
        // Starts hidden, so finding it active later proves that the switcher showed it.
        characterButtons->SetActive(false);

        auto* animator = panel->AddComponent<platform::Animator>();
        animator->controller = DialogSceneParts::ChangeFrameController();
        // The time scale is zero in these tests, so an animator on scaled time would stand still
        // and its events would not fire.
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
        Switcher* switcher = panel->AddComponent<Switcher>();
        switcher->content = contents[0];
        switcher->content2 = contents[1];
        switcher->content3 = contents[2];
        switcher->content4 = contents[3];
        switcher->position = {25.0f, 70.0f, 0.0f};
        switcher->buttonColor1 = kActiveTint;
        switcher->buttonColor2 = kInactiveLabel;
        // These two must name the screen and tab that are really showing, because a press on the
        // active tab is ignored.
        switcher->activeScrollView = screens[0]->gameObject();
        switcher->activeButton = tabs[0]->gameObject();
        switcher->characterButtons = characterButtons;
        for (int i = 0; i < 4; ++i) {
            // Arrays count from 0 but the switcher counts tabs from 1, so element 0 is bound as
            // number 1.
            DialogSceneParts::BindTab(*switcher, *tabs[static_cast<std::size_t>(i)], i + 1,
                                      screens[static_cast<std::size_t>(i)]->gameObject());
        }
        return *switcher;
    }

    // Each child gets a RectTransform, which Build relies on when it fetches the one of every
    // content object.
    platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject* child = scene->CreateGameObject(name, parent.transform());
        child->AddComponent<platform::RectTransform>();
        return child;
    }

    void Frame() { scene->Tick(kFrame); }
    // Ticks enough whole frames to cover the time. The small margin stops float error from adding
    // a frame: for 0.05 s, t runs through 0, 1/60 and 2/60, and the next value, about 0.05, is no
    // longer below 0.0499, so three frames run.
    void RunRealSeconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            Frame();
        }
    }
    // Fires the click handlers directly, so no pointer position or hit test is involved. Tabs
    // count from 1.
    void Press(int tab) { tabs[static_cast<std::size_t>(tab - 1)]->onClick.Invoke(); }
    // Reads the screen's own flag, not its state in the hierarchy, so the answer holds even while
    // the panel around it is hidden.
    bool Shown(int screen) const {
        return screens[static_cast<std::size_t>(screen - 1)]->gameObject()->activeSelf();
    }
    platform::Color TabTint(int tab) const {
        return tabs[static_cast<std::size_t>(tab - 1)]->GetComponent<platform::Image>()->color;
    }
    // The label is the tab's second child, while the tint read above belongs to the image on the
    // tab itself.
    platform::Color TabLabel(int tab) const {
        return tabs[static_cast<std::size_t>(tab - 1)]
            ->transform()
            ->GetChild(1)
            ->gameObject()
            ->GetComponent<platform::Text>()
            ->color;
    }
    std::string State() const {
        return panel->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    // Owns everything the raw pointers below refer to; they stay valid until the next Build or
    // TearDown.
    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* panel = nullptr;
    platform::GameObject* characterButtons = nullptr;
    std::array<CountingScreen*, 4> screens{};
    std::array<platform::RectTransform*, 4> contents{};
    std::array<platform::Button*, 4> tabs{};
};

using ContentAnimTest = SwitcherFixture;

TEST_F(ContentAnimTest, AnimateContentSlidesInOnceAndOutOnceInFourCalls) {
    ContentAnim& switcher = Build<ContentAnim>();
    struct Step {
        bool active;
        bool in;
        bool out;
        int count;
    };
    // Calls work in pairs: the first of a pair flips active and raises count to 1, the second only
    // brings count back to 0. Call 1 raises In, call 3 raises Out, and call 5 starts over with
    // active true. No Update runs in between, so In and Out stay raised once set.
    const std::vector<Step> steps = {{true, true, false, 1},
                                     {true, true, false, 0},
                                     {false, true, true, 1},
                                     {false, true, true, 0},
                                     {true, true, true, 1}};
    for (std::size_t call = 0; call < steps.size(); ++call) {
        switcher.animateContent();
        EXPECT_EQ(switcher.active, steps[call].active) << "call " << call + 1;
        EXPECT_EQ(switcher.In, steps[call].in) << "call " << call + 1;
        EXPECT_EQ(switcher.Out, steps[call].out) << "call " << call + 1;
        EXPECT_EQ(switcher.count, steps[call].count) << "call " << call + 1;
    }
}

// Building alone leaves the panel visible; it takes one tick to hide it. A test that ticks frames
// and then needs the panel has to activate it again.
TEST_F(ContentAnimTest, VerticalSwitcherHidesItsPanelAtItsFirstFrame) {
    Build<ContentAnim>();
    EXPECT_TRUE(panel->activeSelf());
    Frame();
    EXPECT_FALSE(panel->activeSelf());
}

// t is the slide's progress: sliding in runs from 0 to 1, sliding out runs from 1 down to 0.
struct SlideCase {
    const char* name;
    bool vertical;
    bool in;
    float t;
    platform::Vector2 expected;
};

class ContentAnimSlide : public SwitcherFixture, public ::testing::WithParamInterface<SlideCase> {};

// The content starts at (25, 70); position is (25, 70) too, so only the sliding coordinate moves.
TEST_P(ContentAnimSlide, EasesAlongItsAxis) {
    const SlideCase& c = GetParam();
    // The cast gives both branches the common base type; the conditional operator could not join
    // the two derived types by itself.
    ContentSwitcher& switcher =
        c.vertical ? static_cast<ContentSwitcher&>(Build<ContentAnim>()) : Build<ContentAnimHorizontal>();
    // Placed before iniOut, which records the content's current coordinate as the start of the
    // slide.
    contents[0]->SetAnchoredPosition({25.0f, 70.0f});
    if (c.in) {
        switcher.iniIn();
    } else {
        switcher.iniOut();
    }
    // Set after the ini call, so this is the progress Update works from.
    switcher.t = c.t;
    switcher.Update();
    EXPECT_NEAR(contents[0]->anchoredPosition().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(contents[0]->anchoredPosition().y, c.expected.y, 1e-3f);
    // A slide in ends at 1 and a slide out at 0; its flag must drop exactly then and stay raised
    // at any other progress.
    const bool ended = c.in ? c.t >= 1.0f : c.t <= 0.0f;
    EXPECT_EQ(c.in ? switcher.In : switcher.Out, !ended);
}

// Progress is eased as t * t * (3 - 2t). At 0.25 that is 0.0625 * 2.5 = 0.15625, so sliding in
// from -440 over 880 units reaches -302.5. The case with t = 1.5 needs the clamp: unclamped, the
// formula gives 2.25 * 0 = 0 and would throw the content back to -440. Sliding out covers 1500
// units, down for the vertical switcher and towards positive x for the horizontal one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAnimSlide,
    ::testing::Values(SlideCase{"verticalInStart", true, true, 0.0f, {25.0f, -440.0f}},
                      SlideCase{"verticalInQuarter", true, true, 0.25f, {25.0f, -440.0f + 880.0f * 0.15625f}},
                      SlideCase{"verticalInEnd", true, true, 1.0f, {25.0f, 440.0f}},
                      SlideCase{"verticalInPastEndClamps", true, true, 1.5f, {25.0f, 440.0f}},
                      SlideCase{"verticalOutStart", true, false, 1.0f, {25.0f, 70.0f}},
                      SlideCase{"verticalOutHalf", true, false, 0.5f, {25.0f, 70.0f - 750.0f}},
                      SlideCase{"verticalOutEnd", true, false, 0.0f, {25.0f, 70.0f - 1500.0f}},
                      SlideCase{"horizontalInStart", false, true, 0.0f, {-440.0f, 70.0f}},
                      SlideCase{"horizontalInEnd", false, true, 1.0f, {440.0f, 70.0f}},
                      SlideCase{"horizontalOutEnd", false, false, 0.0f, {25.0f + 1500.0f, 70.0f}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ContentAnimTest, NumberOutsideOneToFourMovesNothingButTheSlideStillEnds) {
    ContentAnim& switcher = Build<ContentAnim>();
    contents[0]->SetAnchoredPosition({25.0f, 70.0f});
    // No content belongs to 5, so nothing is moved, yet the end check must still clear In or the
    // slide would never finish.
    switcher.numberScroll = 5;
    switcher.iniIn();
    switcher.t = 1.0f;
    switcher.Update();
    EXPECT_FALSE(switcher.In);
    EXPECT_EQ(contents[0]->anchoredPosition(), platform::Vector2(25.0f, 70.0f));
}

TEST_F(ContentAnimTest, TabChangeSlidesOutSwapsScreensAndSlidesInInRealTime) {
    ContentAnim& switcher = Build<ContentAnim>();
    panel->SetActive(true);
    Frame();  // the first frame hides the panel; the store's opening shows it again
    panel->SetActive(true);
    // 440 with t at 1 is the state a finished slide in leaves behind, so the slide out starts from
    // a settled screen.
    contents[0]->SetAnchoredPosition({25.0f, 440.0f});
    switcher.t = 1.0f;

    // Flags, tab colours and click sound are checked before any frame runs: the press itself sets
    // them, while the screens wait for the animation.
    Press(3);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_TRUE(switcher.changeButtons);
    EXPECT_TRUE(switcher.changeScroll);
    EXPECT_EQ(TabTint(3), kActiveTint);
    EXPECT_EQ(TabLabel(3), platform::Color::white());
    EXPECT_EQ(TabTint(1), platform::Color::black());
    EXPECT_EQ(TabLabel(1), kInactiveLabel);

    RunRealSeconds(DialogSceneParts::kChangeOut * 0.5f);
    EXPECT_TRUE(Shown(1)) << "the old screen stays while its content leaves";
    EXPECT_LT(contents[0]->anchoredPosition().y, 440.0f);
    Press(2);  // dropped: a change is running
    EXPECT_EQ(Clicks(), 1u);

    // The extra 0.05 s is three frames, enough to pass the swap event despite frame rounding.
    RunRealSeconds(DialogSceneParts::kChangeOut * 0.5f + 0.05f);
    // A full slide out would end at 440 - 1500 = -1060; the limit of -960 allows for a last frame
    // that stops slightly short.
    EXPECT_LT(contents[0]->anchoredPosition().y, 440.0f - 1400.0f) << "out of view when the screens swap";
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(switcher.numberScroll, 3);
    // One refresh for screen 3 and none for screen 2 shows that the press made during the change
    // was not queued for later.
    EXPECT_EQ(screens[2]->refreshes, 1);
    EXPECT_EQ(screens[1]->refreshes, 0);

    // The 0.05 s overshoot from the previous wait carries over, so this passes the closing event
    // that clears both flags.
    RunRealSeconds(DialogSceneParts::kChangeEnd - DialogSceneParts::kChangeOut);
    EXPECT_NEAR(contents[2]->anchoredPosition().y, 440.0f, 1e-3f);
    EXPECT_FALSE(switcher.changeButtons);
    EXPECT_FALSE(switcher.changeScroll);
    EXPECT_EQ(switcher.activeButton.Get(), tabs[2]->gameObject());
    EXPECT_EQ(switcher.lastActiveButton.Get(), tabs[2]->gameObject());

    Press(2);  // now it counts
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(State(), "ChangeFrame");
}

TEST_F(ContentAnimTest, PressingTheActiveTabDoesNothing) {
    ContentAnim& switcher = Build<ContentAnim>();
    Press(1);
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_FALSE(switcher.changeButtons);
    EXPECT_FALSE(switcher.changeScroll);
    // The animator must not have left its resting state, so no change is pending that a later
    // frame could carry out.
    EXPECT_EQ(State(), "Idle");
}

TEST_F(ContentAnimTest, ClothesScreenBringsTheCharacterButtonsAndLeavingHidesThem) {
    ContentAnim& switcher = Build<ContentAnim>();
    // The events are called by hand: number and target screen are stored first, then
    // ChangeScrollView applies both.
    switcher.IniSetScrollViewNumber(2);
    switcher.IniChangeScrollview(screens[1]->gameObject());
    switcher.ChangeScrollView();
    EXPECT_TRUE(characterButtons->activeSelf());
    // Closes the first change before the next is requested.
    switcher.ButtonAnimationFinished();

    switcher.IniSetScrollViewNumber(4);
    switcher.IniChangeScrollview(screens[3]->gameObject());
    switcher.ChangeScrollView();
    EXPECT_FALSE(characterButtons->activeSelf());
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(Shown(2));
}

// The horizontal switcher takes the new number at SetScrollViewNumber, the vertical one at ChangeScrollView.
TEST_F(ContentAnimTest, EachSwitcherTakesTheNewNumberAtItsOwnEvent) {
    for (const bool vertical : {true, false}) {
        ContentSwitcher& switcher =
            vertical ? static_cast<ContentSwitcher&>(Build<ContentAnim>()) : Build<ContentAnimHorizontal>();
        // The coordinates differ, so iniPos shows which axis was recorded: 40 is y, 30 is x.
        contents[0]->SetAnchoredPosition({30.0f, 40.0f});
        switcher.IniSetScrollViewNumber(2);
        switcher.IniChangeScrollview(screens[1]->gameObject());
        // Must run while numberScroll still names the old screen. Once the horizontal switcher has
        // taken the new number, the start would be read from content 2 instead of content 1.
        switcher.iniOut();
        EXPECT_EQ(switcher.iniPos, vertical ? 40.0f : 30.0f) << "the old content leaves";
        switcher.SetScrollViewNumber();
        EXPECT_EQ(switcher.numberScroll, vertical ? 1 : 2) << vertical;
        switcher.ChangeScrollView();
        EXPECT_EQ(switcher.numberScroll, 2) << vertical;
        EXPECT_EQ(screens[1]->refreshes, 1) << vertical;
    }
}

TEST_F(ContentAnimTest, StraightToTheClothesScreenRedrawsTheTabsEvenWhenAlreadyThere) {
    ContentAnim& switcher = Build<ContentAnim>();
    // The second pass begins with tab 2 already active, the case in which a press is ignored; the
    // direct call must still leave the tabs painted correctly.
    for (int pass = 0; pass < 2; ++pass) {
        switcher.ChangeScrollViewToClothes("Head");
        EXPECT_TRUE(characterButtons->activeSelf());
        EXPECT_TRUE(Shown(2));
        EXPECT_FALSE(Shown(1));
        EXPECT_FALSE(Shown(3));
        EXPECT_FALSE(Shown(4));
        EXPECT_EQ(switcher.numberScroll, 2);
        EXPECT_EQ(switcher.toBeActiveNumber, 2);
        EXPECT_EQ(switcher.activeScrollView.Get(), screens[1]->gameObject());
        EXPECT_EQ(switcher.activeButton.Get(), tabs[1]->gameObject());
        EXPECT_EQ(switcher.lastActiveButton.Get(), tabs[1]->gameObject());
        EXPECT_EQ(TabTint(2), kActiveTint) << "pass " << pass;
        EXPECT_EQ(TabLabel(2), platform::Color::white()) << "pass " << pass;
        EXPECT_EQ(TabTint(1), platform::Color::black());
    }
    EXPECT_EQ(screens[1]->refreshes, 0) << "the store's opening refreshes it";
    // This path makes no click sound, unlike an accepted tab press.
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ContentAnimTest, ColourPickerIsShownAndHiddenByEvents) {
    ContentAnim& switcher = Build<ContentAnim>();
    platform::GameObject* picker = Child(*panel, "ColorPick");
    switcher.colorPick = picker;
    // Hiding comes first because a new object starts active, so each of the two calls has a
    // visible effect.
    switcher.hideColorPick();
    EXPECT_FALSE(picker->activeSelf());
    switcher.showColorPick();
    EXPECT_TRUE(picker->activeSelf());
}

struct ThresholdCase {
    const char* name;
    float scale;
    int pixels;
};

// Needs no store panel, only clean process state on both sides of the test.
class ButtonScrollFixTest : public ::testing::TestWithParam<ThresholdCase> {
  protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_P(ButtonScrollFixTest, DragThresholdIsFiveReferencePixels) {
    platform::Scene scene("Game");
    auto* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    platform::GameObject* canvas = scene.CreateGameObject("Canvas");
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    // With this mode the scale is the factor given below, whatever the screen size.
    scaler->uiScaleMode = platform::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->constantScaleFactor = GetParam().scale;
    canvas->AddComponent<ButtonScrollFix>()->canvasScaler = scaler;
    // The threshold is written during a frame, not when the component is added.
    scene.Tick(kFrame);
    EXPECT_EQ(events->pixelDragThreshold, GetParam().pixels);
}

// The threshold is 5 times the scale with the fraction cut off: 12.5 gives 12 and 3.75 gives 3,
// where rounding would give 4.
INSTANTIATE_TEST_SUITE_P(Densities, ButtonScrollFixTest,
                         ::testing::Values(ThresholdCase{"reference", 1.0f, 5},
                                           ThresholdCase{"dense", 2.5f, 12},
                                           ThresholdCase{"small", 0.75f, 3}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
