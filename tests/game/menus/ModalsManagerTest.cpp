/*
 * Exercises modal dialogs from the registry that creates them to the animation event that destroys
 * them. Dialog templates are built in code and listed in the registry before its first frame,
 * because that frame checks the lists. A test then asks for a dialog by key, fills it, and clicks
 * its buttons directly or presses the back key. The dialogs share one screen freeze, on which each
 * keeps a hold until it starts to leave or is destroyed. Later fixtures reach the same registry
 * through its static helpers and through the social-profile events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/menus/AlertModalController.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/NotInitializedException.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"
#include "tests/game/services/FakeSocialProfile.hpp"

namespace {

// Seconds from the start of leaving until the dialog is destroyed. The tests wait 0.5 s or 1 s
// before they expect it gone, so a longer value here needs longer waits there.
constexpr float kModalOut = 0.3f;
// Distance of the two buttons from the middle: the positive one stands at +150 and the negative
// one at -150.
constexpr float kButtonX = 150.0f;

// The tests here compare whole totals instead of differences, so each of them depends on starting
// with an empty recording.
std::size_t OneShots(std::string_view path) {
    return platform::AudioSystem::Recording().OneShotsOf(path).size();
}

platform::GameObject* AddChild(platform::GameObject& parent, const std::string& name) {
    platform::GameObject* child = parent.scene()->CreateGameObject(name, parent.transform());
    child->AddComponent<platform::RectTransform>();
    return child;
}

// The text is given a "template" prefix so that a label which Create has not written to can be
// told from one that it has.
platform::Text* AddLabel(platform::GameObject& parent, const std::string& name) {
    platform::Text* label = AddChild(parent, name)->AddComponent<platform::Text>();
    label->text = "template " + name;
    return label;
}

platform::EventTrigger* AddButton(platform::GameObject& parent, const std::string& name, float x,
                                  platform::Ref<platform::Text>* label) {
    platform::GameObject* button = AddChild(parent, name);
    button->GetComponent<platform::RectTransform>()->SetAnchoredPosition({x, -200.0f});
    // `label` is where the caller wants the new label stored. The close button has no text and
    // passes null, which leaves the label out.
    if (label != nullptr) {
        *label = AddLabel(*button, "Label");
    }
    return button->AddComponent<platform::EventTrigger>();
}

// A dialog as the scene makes one: labels, two buttons side by side, an optional close button, and
// "modalOut" in real time with DestroyModal at its end.
template <class Controller>
platform::Template DialogTemplate(const std::string& name) {
    return platform::Template(name, [](platform::GameObject& root) {
        root.AddComponent<platform::RectTransform>();
        auto* modal = root.AddComponent<Controller>();
        modal->tmpTitle = AddLabel(root, "Title");
        modal->tmpMessage = AddLabel(root, "Message");
        modal->buttonPositive = AddButton(root, "Positive", kButtonX, &modal->tmpButtonPositive);
        modal->buttonNegative = AddButton(root, "Negative", -kButtonX, &modal->tmpButtonNegative);
        // The close button belongs to the alert controller. The branch is dropped at compile time
        // for the basic one.
        if constexpr (std::is_same_v<Controller, AlertModalController>) {
            modal->buttonClose = AddButton(root, "Close", 300.0f, nullptr);
        }
        auto out = std::make_shared<platform::AnimationClip>("modalOut", kModalOut);
        // The event sits at the very end of the clip, so a dialog that has been clicked stays in
        // the scene for another 0.3 s. That gap is what the tests about second clicks rely on.
        out->AddEvent(kModalOut, "DestroyModal");
        auto states = std::make_shared<platform::AnimatorController>();
        states->AddState("modalIn", nullptr).AddState("modalOut", out);
        auto* animator = root.AddComponent<platform::Animator>();
        animator->controller = states;
        // An open dialog freezes the time scale at 0. An animator on scaled time would stand
        // still, never reach the DestroyModal event and leave the dialog in the scene.
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
        modal->anim = animator;
    });
}

// A template without any dialog controller, for the case in which the registry has to refuse its
// list.
platform::Template NotADialog() {
    return platform::Template(
        "Plain", [](platform::GameObject& root) { root.AddComponent<platform::RectTransform>(); });
}

class ModalsManagerTest : public EnvironmentControllerScene {
  protected:
    // The scene with the registry holding "BasicModal" and "SmileModal"; the first frame has run.
    void Open() {
        // The order matters: Load makes the scene, the lists are filled, and then the first frame
        // starts the registry, which checks them. Keys and templates are matched by position, so
        // the two lists must have the same length and order.
        Load();
        Registry().Keys = {"BasicModal", "SmileModal"};
        Registry().Modals = {DialogTemplate<BasicModalController>("BasicModal"),
                             DialogTemplate<AlertModalController>("SmileModal")};
        Frame();
    }

    // Finds the registry by its place as the canvas's second child, so a change to the order in
    // which the base scene builds its children breaks this lookup.
    ModalsManager& Registry() const {
        return *canvas->transform()->GetChild(1)->gameObject()->GetComponent<ModalsManager>();
    }

    BasicModalController* Make(const std::string& key = "BasicModal") {
        BasicModalController* modal = nullptr;
        // A failed lookup is recorded but does not stop the test, and the caller then gets a null
        // pointer. Keys passed here must be among those registered by the fixture.
        EXPECT_TRUE(Registry().TryGetModal(key, modal));
        return modal;
    }

    // A dialog filled with two buttons whose actions write into `ran`.
    BasicModalController* MakeFilled(const std::string& negative = "No",
                                     const std::string& key = "BasicModal") {
        BasicModalController* modal = Make(key);
        modal->Create(
            "Title", "Message", "Yes", negative, [this] { ran.push_back("positive"); },
            [this] { ran.push_back("negative"); });
        return modal;
    }

    // Calls the trigger directly, without a screen position and without running a frame. What a
    // test checks straight after it was therefore done inside the click itself.
    static void Click(platform::EventTrigger& trigger) {
        platform::PointerEventData data;
        trigger.OnPointerClick(data);
    }

    // Dialogs are created as children of the registry, so its child count is the number of dialogs
    // alive, including those still playing "modalOut".
    int Dialogs() const { return Registry().transform()->childCount(); }
    // The quad may still be active while it is already fading out, so being visible is not enough.
    // The state is checked too, which separates a screen that is held from one that is being given
    // back.
    bool ScreenFrozen() const {
        return uiFreezeQuad->activeSelf() && platform::Time::timeScale() == 0.0f &&
               StateOf(*uiFreezeQuad) != "fadeOut";
    }

    // The actions that ran, in order. An empty list shows that a dialog closed without deciding
    // anything.
    std::vector<std::string> ran;
};

TEST_F(ModalsManagerTest, BackKeyClosesTheDialogWithoutEitherAction) {
    Open();
    BasicModalController* modal = MakeFilled();
    // Gives the freeze time to come up, so that the checks at the end show it being lifted and not
    // merely missing.
    RunRealSeconds(0.5f);
    ASSERT_TRUE(ScreenFrozen());
    // The key is injected before the frame because the dialog looks at it during the frame; one
    // frame is enough to start leaving.
    platform::Input::InjectKeyDown(platform::KeyCode::Escape);
    Frame();
    platform::Input::InjectKeyUp(platform::KeyCode::Escape);
    EXPECT_TRUE(modal->isLeaving());
    EXPECT_EQ(StateOf(*modal->gameObject()), "modalOut");
    RunRealSeconds(1.0f);

    EXPECT_TRUE(ran.empty());
    // The valid and invalid sounds belong to the two buttons. Closing by key is neither answer, so
    // both must stay silent.
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid"), 0u);
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_invalid"), 0u);
    EXPECT_EQ(Dialogs(), 0) << "destroyed at the end of modalOut";
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// One layout of the button row, given by the text of the negative button together with what should
// become of both buttons.
struct ButtonCase {
    const char* name;
    std::string negativeText;
    bool negativeShown;
    // Expected local x of the positive button after Create.
    float positiveX;
};

class ModalsManagerButtons : public ModalsManagerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ModalsManagerButtons, PositiveButtonRunsItsActionThenCloses) {
    const ButtonCase& c = GetParam();
    Open();
    BasicModalController* modal = MakeFilled(c.negativeText);
    EXPECT_EQ(modal->tmpTitle->text, "Title");
    EXPECT_EQ(modal->tmpMessage->text, "Message");
    EXPECT_EQ(modal->tmpButtonPositive->text, "Yes");
    EXPECT_EQ(modal->buttonNegative->gameObject()->activeSelf(), c.negativeShown);
    EXPECT_FLOAT_EQ(modal->buttonPositive->transform()->localPosition.x, c.positiveX);
    RunRealSeconds(0.5f);
    EXPECT_EQ(OneShots("event:/UI/General/Slide"), 2u) << "at Create and again at the first frame";

    Click(*modal->buttonPositive);
    EXPECT_EQ(ran, (std::vector<std::string>{"positive"}));
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid"), 1u);
    // Two slides came from opening, and the click adds a third as the dialog begins to leave.
    EXPECT_EQ(OneShots("event:/UI/General/Slide"), 3u);
    RunRealSeconds(1.0f);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
}

// The first row keeps both buttons, with the positive one at its own 150. The second hides the
// negative button and expects the positive one moved to 0, the middle of the dialog.
INSTANTIATE_TEST_SUITE_P(Cases, ModalsManagerButtons,
                         ::testing::Values(ButtonCase{"twoButtons", "No", true, kButtonX},
                                           ButtonCase{"loneButtonCentred", "", false, 0.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ModalsManagerTest, EmptyPositiveTextKeepsTheTemplatesLabel) {
    Open();
    BasicModalController* modal = Make();
    modal->Create("T", "M", "", "No", nullptr, nullptr);
    // "template Label" is what AddLabel wrote, so finding it here shows that Create left this
    // label alone, while the one on the negative button was replaced.
    EXPECT_EQ(modal->tmpButtonPositive->text, "template Label");
    EXPECT_EQ(modal->tmpButtonNegative->text, "No");
}

TEST_F(ModalsManagerTest, NegativeButtonWithoutAnActionStillClosesWithItsSound) {
    Open();
    BasicModalController* modal = Make();
    // The negative action is null. The click has to skip the call but still play the sound and
    // close; calling an empty std::function would throw.
    modal->Create(
        "T", "M", "Yes", "No", [this] { ran.push_back("positive"); }, nullptr);
    Click(*modal->buttonNegative);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(modal->isLeaving());
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_invalid"), 1u);
}

TEST_F(ModalsManagerTest, ButtonsAreDeadAfterTheFirstClick) {
    Open();
    BasicModalController* modal = MakeFilled();
    Click(*modal->buttonPositive);
    // The dialog is still in the scene for the length of "modalOut", so its buttons can be clicked
    // again. Three more attempts follow, one on each button and one with the back key, and none
    // may run an action or play a sound.
    Click(*modal->buttonPositive);  // a second tap while it leaves
    Click(*modal->buttonNegative);
    platform::Input::InjectKeyDown(platform::KeyCode::Escape);
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"positive"}));
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid"), 1u);
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_invalid"), 0u);
    // The hold is already back although the dialog has not been destroyed yet: it is released when
    // leaving starts. A second release by one of the later attempts would show as a number below
    // 0.
    EXPECT_EQ(Registry().FreezeHolds(), 0);
}

TEST_F(ModalsManagerTest, FillingTwiceStillActsOnce) {
    Open();
    BasicModalController* modal = MakeFilled();
    modal->Create(
        "Again", "Message", "Yes", "No", [this] { ran.push_back("second positive"); }, nullptr);
    EXPECT_EQ(modal->buttonPositive->triggers.size(), 2u) << "each Create adds an entry";
    // Both entries answer this one click. The first runs its action and starts leaving, and the
    // second finds the dialog already on its way out, so "second positive" is not written.
    Click(*modal->buttonPositive);
    EXPECT_EQ(ran, (std::vector<std::string>{"positive"}));
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid"), 1u);
}

TEST_F(ModalsManagerTest, BackKeyMakesTheButtonsDeadToo) {
    Open();
    BasicModalController* modal = MakeFilled();
    platform::Input::InjectKeyDown(platform::KeyCode::Escape);
    Frame();
    // The reverse of a click followed by the key: here the key comes first, and the positive
    // action must not run although its button is still there.
    Click(*modal->buttonPositive);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ModalsManagerTest, CloseButtonOfAnAlertOnlyCloses) {
    Open();
    // MakeFilled returns the base type, so the cast both gives access to the close button and
    // proves that the key "SmileModal" led to the alert template.
    auto* alert = dynamic_cast<AlertModalController*>(MakeFilled("No", "SmileModal"));
    ASSERT_NE(alert, nullptr);
    Click(*alert->buttonClose);
    EXPECT_TRUE(alert->isLeaving());
    EXPECT_TRUE(ran.empty());
    // Counts cannot be negative, so a sum of 0 means that neither sound was played.
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid") + OneShots("event:/UI/Store/Purchase_invalid"), 0u);
    RunRealSeconds(1.0f);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(ModalsManagerTest, UnknownKeyMakesNoDialogAndFreezesNothing) {
    Open();
    // Starts as a non-null value that is not a real address, so that the null check below proves
    // that a failed lookup clears the pointer. It must not be dereferenced.
    BasicModalController* modal = reinterpret_cast<BasicModalController*>(1);
    EXPECT_FALSE(Registry().TryGetModal("ExitModal", modal));
    EXPECT_EQ(modal, nullptr);
    // Leaves the same half second in which the other tests see the freeze come up, so a freeze
    // started without a dialog would show.
    RunRealSeconds(0.5f);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Registry().FreezeHolds(), 0);
}

// 0: the first one opened closes first; 1: the second one does.
class ModalsManagerTwoDialogs : public ModalsManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ModalsManagerTwoDialogs, TheScreenStaysFrozenUntilTheLastCloses) {
    Open();
    std::vector<BasicModalController*> modals = {MakeFilled(), nullptr};
    RunRealSeconds(0.5f);
    // The second dialog opens when the freeze of the first is already complete, so it has to join
    // that freeze instead of starting one.
    modals[1] = MakeFilled();
    RunRealSeconds(0.5f);
    ASSERT_TRUE(ScreenFrozen());

    // Parameter 0 gives modals[0] and then modals[1 - 0], which is modals[1]; parameter 1 gives
    // them the other way round. `first` and `second` are thus the order of closing, not of
    // opening.
    BasicModalController* first = modals[static_cast<std::size_t>(GetParam())];
    BasicModalController* second = modals[static_cast<std::size_t>(1 - GetParam())];
    Click(*first->buttonPositive);
    RunRealSeconds(1.0f);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_TRUE(ScreenFrozen()) << "the dialog still up keeps its screen frozen";
    EXPECT_EQ(panel->alpha, 0.0f) << "the panels stay behind the snapshot";

    Click(*second->buttonNegative);
    RunRealSeconds(1.0f);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(panel->alpha, 1.0f);
    // The dialog closed first gets the positive click and the other the negative one, so the same
    // list is right for both orders.
    EXPECT_EQ(ran, (std::vector<std::string>{"positive", "negative"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, ModalsManagerTwoDialogs, ::testing::Values(0, 1), [](const auto& testInfo) {
    return testInfo.param == 0 ? "firstOpenedFirst" : "lastOpenedFirst";
});

TEST_F(ModalsManagerTest, ADialogOpenedAsTheLastOneFadesOutKeepsTheFreeze) {
    Open();
    BasicModalController* first = MakeFilled();
    RunRealSeconds(0.5f);
    Click(*first->buttonPositive);
    // One frame after the last hold is given back, the quad is already fading out while the first
    // dialog is still leaving. That is the moment in which the next dialog has to arrive.
    Frame();
    ASSERT_EQ(StateOf(*uiFreezeQuad), "fadeOut");
    MakeFilled();
    // Long enough for the first dialog to be destroyed and for the fade to finish. If the new
    // dialog did not turn the fade back into a freeze, the screen would be free by now.
    RunRealSeconds(1.0f);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_TRUE(ScreenFrozen());
}

TEST_F(ModalsManagerTest, DialogDestroyedWithoutLeavingGivesBackItsHold) {
    Open();
    BasicModalController* first = MakeFilled();
    MakeFilled();
    // Removes the dialog without a click or the key, so "modalOut" never plays and the usual
    // release at the start of leaving does not happen. Of the two holds, the one of the other
    // dialog must remain.
    platform::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(Registry().FreezeHolds(), 1);
}

struct ConnectivityCase {
    const char* name;
    platform::NetworkReachability reachability;
    bool shown;
};

class ModalsManagerConnectivity : public ModalsManagerTest,
                                  public ::testing::WithParamInterface<ConnectivityCase> {};

TEST_P(ModalsManagerConnectivity, ShowsTheOopsDialogOnlyWithoutNetwork) {
    const ConnectivityCase& c = GetParam();
    // The texts are registered before the dialog is made, because Create is handed finished
    // strings and its labels are compared with them below.
    platform::Localisation::Add("en-US", "check_internet", "Check your connection");
    platform::Localisation::Add("en-US", "ok", "OK");
    Open();
    platform::Device::SetInternetReachability(c.reachability);
    EXPECT_EQ(ModalsManager::CheckAndShowConnectivityModal(), c.shown);
    // An ASSERT, since the offline case goes on to read child 0, which must exist. The online case
    // ends after this line.
    ASSERT_EQ(Dialogs(), c.shown ? 1 : 0);
    if (!c.shown) {
        return;
    }
    auto* modal = Registry().transform()->GetChild(0)->gameObject()->GetComponent<BasicModalController>();
    EXPECT_EQ(modal->tmpTitle->text, "Oops!");
    EXPECT_EQ(modal->tmpMessage->text, "Check your connection");
    EXPECT_EQ(modal->tmpButtonPositive->text, "OK");
    EXPECT_FALSE(modal->buttonNegative->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(modal->buttonPositive->transform()->localPosition.x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModalsManagerConnectivity,
    ::testing::Values(ConnectivityCase{"offline", platform::NetworkReachability::NotReachable, true},
                      ConnectivityCase{"online", platform::NetworkReachability::ReachableViaLocalAreaNetwork,
                                       false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ModalsManagerTest, StaticDialogsWaitForTheRegistry) {
    // Load without a frame: the registry object exists but has not started, so GetInstance still
    // returns null.
    Load();
    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_EQ(ModalsManager::GetInstance(), nullptr);
    // The answer is about the network, not about the dialog. It is true because there is no
    // connection, even though no registry is there to show anything.
    EXPECT_TRUE(ModalsManager::CheckAndShowConnectivityModal());
    EXPECT_EQ(Registry().transform()->childCount(), 0);
}

struct BadDataCase {
    const char* name;
    std::vector<std::string> keys;
    // When false, the second template is the plain one without a controller.
    bool secondIsADialog;
    std::string message;
    // Chooses which of the two exception types the registry's start must throw.
    bool notInitialized;
};

class ModalsManagerSceneData : public ModalsManagerTest, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(ModalsManagerSceneData, WrongListsFailTheRegistrysStart) {
    const BadDataCase& c = GetParam();
    Load();
    Registry().Keys = c.keys;
    Registry().Modals = {
        DialogTemplate<BasicModalController>("BasicModal"),
        c.secondIsADialog ? DialogTemplate<BasicModalController>("LoginModal") : NotADialog()};
    // The handler that is entered is part of the result: a list of the wrong length must arrive as
    // NotInitializedException, a template without a dialog as another std::logic_error. Checking
    // the message alone would let the two be mixed up.
    try {
        Frame();
        FAIL() << "the registry started";
    } catch (const NotInitializedException& error) {
        EXPECT_TRUE(c.notInitialized);
        EXPECT_EQ(std::string(error.what()), c.message);
    } catch (const std::logic_error& error) {
        EXPECT_FALSE(c.notInitialized);
        EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(Registry().transform()->childCount(), 0) << "no dialog left behind by the check";
}

// The first row has one key for two templates. In the second the counts agree and the fault lies
// in the template itself, so the message names its key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModalsManagerSceneData,
    ::testing::Values(
        BadDataCase{"keyMissing", {"BasicModal"}, true, "There must be a key for every modal!", true},
        BadDataCase{"templateWithoutADialog",
                    {"BasicModal", "LoginModal"},
                    false,
                    "Modal[LoginModal] doesn't have a BasicModalController",
                    false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The social-profile bridge's dialogs, made by the live registry.
class SocialDialogsTest : public ModalsManagerTest {
  protected:
    void OpenWithSocial() {
        Load();
        Registry().Keys = {"BasicModal", "LoginModal", "SmileModal"};
        Registry().Modals = {DialogTemplate<BasicModalController>("BasicModal"),
                             DialogTemplate<BasicModalController>("LoginModal"),
                             DialogTemplate<AlertModalController>("SmileModal")};
        // The profile service takes ownership of the fake, and the fixture keeps a plain pointer
        // to read its calls. It is activated before SocialHelper is initialised, so that the
        // helper works with the fake.
        fake = &static_cast<FakeSocialProfile&>(
            platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
        SocialHelper::Initialize();
        Frame();
        // Drops whatever start-up has logged, so the tests can compare the whole list with the one
        // login they cause.
        fake->calls.clear();
    }
    // The newest dialog is the last child. At least one must be open, because with none the index
    // would be -1; the tests assert the count first.
    BasicModalController* Top() const {
        return Registry()
            .transform()
            ->GetChild(Dialogs() - 1)
            ->gameObject()
            ->GetComponent<BasicModalController>();
    }
    FakeSocialProfile* fake = nullptr;
};

TEST_F(SocialDialogsTest, TheLoginDialogOffersBothNetworksOnlyWhenNoneIsLoggedIn) {
    OpenWithSocial();
    platform::Localisation::Add("en-US", "login_modal_title", "Log in");
    platform::Localisation::Add("en-US", "login_modal_message", "Share with friends");
    EXPECT_TRUE(ModalsManager::CheckAndShowLoginModal());
    ASSERT_EQ(Dialogs(), 1);
    BasicModalController* modal = Top();
    // The instance carries its template's name with "(Clone)" added, which shows which template
    // the registry used.
    EXPECT_EQ(modal->gameObject()->name(), "LoginModal(Clone)");
    EXPECT_EQ(modal->tmpTitle->text, "Log in");
    EXPECT_EQ(modal->tmpMessage->text, "Share with friends");
    EXPECT_EQ(modal->tmpButtonPositive->text, "Facebook");
    EXPECT_EQ(modal->tmpButtonNegative->text, "Twitter");
    // Twitter is the negative button here, so this button also carries out a login instead of
    // declining one.
    Click(*modal->buttonNegative);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"login TWITTER TWITTER_HELLO_@_ZIBBET_THE_GORVANE"});
    RunRealSeconds(0.5f);
    ASSERT_EQ(Dialogs(), 0);

    // One logged-in network is enough to make the offer unnecessary: the helper then returns false
    // and creates nothing.
    fake->SetLoggedIn(platform::Provider::FACEBOOK, true);
    EXPECT_FALSE(ModalsManager::CheckAndShowLoginModal());
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(SocialDialogsTest, AResultOpensTheSmileDialog) {
    OpenWithSocial();
    // Raises the failure event by hand, as the service would after a failed login. The helper,
    // initialised in OpenWithSocial, answers it with a dialog.
    fake->loginFailed.Invoke(platform::Provider::FACEBOOK, "why", false, "");
    ASSERT_EQ(Dialogs(), 1);
    BasicModalController* modal = Top();
    EXPECT_EQ(modal->gameObject()->name(), "SmileModal(Clone)");
    EXPECT_EQ(modal->tmpTitle->text, ":/");
    EXPECT_EQ(modal->tmpMessage->text, "Sometin' went wrong pal!");
    EXPECT_EQ(modal->tmpButtonNegative->text, "Hm...  Never mind");
    // The positive button tries again with the network from the event: FACEBOOK failed, so a
    // FACEBOOK login is what the fake records.
    Click(*modal->buttonPositive);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"login FACEBOOK FACEBOOK_HELLO_@_ZIBBET_THE_GORVANE"});
}

}  // namespace
