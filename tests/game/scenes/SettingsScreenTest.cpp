/*
 * Drives the settings screen in the full game scene and checks that a tap on a row reaches the
 * setting's record, the preference store and the part of the game that obeys it. ReachHome loads
 * the scene and sets up the rows; a row's Icon() stands for the tap and either switches at once or
 * raises a dialog that Click answers. The helpers look up screen, rows and dialogs afresh through
 * static instances, which matters because a reload replaces them. Sounds and mixer values are read
 * from the audio recording.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/hazards/WarningSigns.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/OptionsTabScript.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/render/Screen.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

// Heard when a setting goes on; kInvalid is heard when one goes off, although nothing was refused.
constexpr const char* kValid = "event:/UI/Store/Purchase_valid";
constexpr const char* kInvalid = "event:/UI/Store/Purchase_invalid";

// The settings screen of the real game scene, set up by the economy-ready chain at the home screen.
class SettingsScreenTest : public GameSceneFixture {
  protected:
    static ModalOptionsManager& Screen() {
        ModalOptionsManager* screen = ModalOptionsManager::GetInstance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Returns the rows in child order, which is their order on the screen, so an index here can be
    // compared with an index in the settings list.
    static std::vector<OptionsTabScript*> Rows() {
        std::vector<OptionsTabScript*> rows;
        const platform::Transform* content = Screen().content->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            rows.push_back(content->GetChild(i)->GetComponent<OptionsTabScript>());
        }
        return rows;
    }
    // Throws when no row has the id, which stops the test with the id in its message, since a
    // reference cannot stand for "not found".
    static OptionsTabScript& RowOf(std::string_view id) {
        for (OptionsTabScript* row : Rows()) {
            if (row->option()->itemID == id) {
                return *row;
            }
        }
        throw std::logic_error("no row for " + std::string(id));
    }
    // Gives the live record in memory. Compare it with Stored, which parses the saved JSON: a
    // toggle has to change both.
    static Models::SettingsOption& Setting(std::string_view id) {
        return OptionsManager::GetInstance()->GetSettingByID(id);
    }
    // What the preference store holds for the setting, read as the next start reads it.
    static bool Stored(std::string_view id) {
        return platform::ParseJson(SecurePlayerPrefs::GetString(id)).get<Models::SettingsOption>().active;
    }
    // The colour sits on the image of the button's first child, not on the button object.
    static platform::Color ButtonColour(const OptionsTabScript& row) {
        return row.button->transform()->GetChild(0)->GetComponent<platform::Image>()->color;
    }
    // The count covers everything recorded so far, so callers take it before a tap and expect one
    // more after it.
    static std::size_t Sounds(const char* path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }
    // A parameter that was not set gives -1, which can be confused with neither 1 for on nor 0 for
    // silence.
    static float Mix(std::string_view parameter) {
        return platform::AudioSystem::Recording()
            .LastValue("snapshot:/MasterSound", parameter)
            .value_or(-1.0f);
    }
    // The dialogs up and not yet leaving, newest last.
    static std::vector<BasicModalController*> Dialogs() {
        std::vector<BasicModalController*> up;
        const platform::Transform* registry = ModalsManager::GetInstance()->transform();
        for (int i = 0; i < registry->childCount(); ++i) {
            auto* dialog = registry->GetChild(i)->GetComponent<BasicModalController>();
            // A dismissed dialog stays a child of the registry while it leaves, so it has to be
            // skipped or it would count as still asking.
            if (dialog != nullptr && !dialog->isLeaving()) {
                up.push_back(dialog);
            }
        }
        return up;
    }
    // Fails the test unless exactly one dialog is up. With none it throws, because there is
    // nothing to return a reference to and a fatal ASSERT cannot be used in a function that
    // returns a value.
    static BasicModalController& OnlyDialog() {
        const std::vector<BasicModalController*> up = Dialogs();
        EXPECT_EQ(up.size(), 1u);
        if (up.empty()) {
            throw std::logic_error("no dialog");
        }
        return *up.back();
    }
    // Answers a dialog by sending the click straight to its trigger, then runs a second so that
    // the next look at Dialogs() does not meet it.
    static void Click(platform::EventTrigger& trigger) {
        platform::PointerEventData data;
        trigger.OnPointerClick(data);
        RunSeconds(1.0f);  // the dialog leaves
    }
    static std::string Text(const std::string& key) { return platform::Localisation::Get(key); }
};

TEST_F(SettingsScreenTest, SevenRowsInSettingsOrderHoldTheListsOwnRecords) {
    ReachHome();
    const std::vector<std::string_view> ids = {
        Constants::SETTINGS_IDS_SOUND,   Constants::SETTINGS_IDS_MUSIC,    Constants::SETTINGS_IDS_VIBRATION,
        Constants::SETTINGS_IDS_BATTERY, Constants::SETTINGS_IDS_GRAPHICS, Constants::SETTINGS_IDS_HELP_SIGNS,
        Constants::SETTINGS_IDS_TUTORIAL};
    const std::vector<OptionsTabScript*> rows = Rows();
    ASSERT_EQ(rows.size(), ids.size()) << "no row for the debugger";
    std::vector<Models::SettingsOption>& listed = PersistentDataManager::instance->AvailableSettings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        // Compares addresses: since the row points into AvailableSettings, a toggle through the
        // row is at once a change of the list.
        EXPECT_EQ(rows[i]->option(), &listed[i]) << "the record itself, not a copy";
        // Rows hang 195 units apart from 505 downwards: row 0 at 505, row 3 at -80, row 6 at -665.
        EXPECT_FLOAT_EQ(rows[i]->transform()->localPosition.y, 505.0f - 195.0f * static_cast<float>(i));
        // Backgrounds alternate, with the reddish one on rows 0, 2, 4 and 6.
        EXPECT_EQ(rows[i]->tab->sprite == Screen().redishTab, i % 2 == 0);
        EXPECT_EQ(rows[i]->title->text, Text(listed[i].titleKey));
        EXPECT_EQ(ButtonColour(*rows[i]),
                  listed[i].active ? OptionsTabScript::kOnColour : OptionsTabScript::kOffColour);
    }
    EXPECT_FLOAT_EQ(Screen().content->rect().height, 8.0f * static_cast<float>(Screen().size) + 230.0f);
}

// Every setting that switches at once: the tap's sound, the new state stored and applied where the run
// reads it, and the choice still there after the scene is loaded again.
TEST_F(SettingsScreenTest, EveryDirectRowTogglesStoresAppliesAndHoldsAfterAReload) {
    struct Case {
        std::string_view id;
        // Sound, music and help signs are read from the mixer or the warning signs. Vibration and
        // tutorial are read from the record itself.
        std::function<bool()> applied;  // what the run sees of the new state
    };
    const std::vector<Case> cases = {
        {Constants::SETTINGS_IDS_SOUND, [] { return Mix("SOUND") == 1.0f; }},
        {Constants::SETTINGS_IDS_MUSIC, [] { return Mix("MUSIC") == 1.0f; }},
        {Constants::SETTINGS_IDS_VIBRATION, [] { return Setting(Constants::SETTINGS_IDS_VIBRATION).active; }},
        {Constants::SETTINGS_IDS_HELP_SIGNS, [] { return Controller().warnings->connectedWarnings; }},
        {Constants::SETTINGS_IDS_TUTORIAL, [] { return Setting(Constants::SETTINGS_IDS_TUTORIAL).active; }},
    };
    // Has to be set before ReachHome, which loads the scene; the first loop needs all five
    // settings to start switched on.
    firstRunTutorial = true;  // every row at its first launch's default, the tutorial on too
    ReachHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        OptionsTabScript& row = RowOf(c.id);
        ASSERT_TRUE(row.option()->active);
        // Checked before the tap as well, so that the false expected afterwards is a real change
        // and not a value that was false all along.
        ASSERT_TRUE(c.applied());
        const std::size_t invalid = Sounds(kInvalid);
        row.Icon();
        EXPECT_EQ(Sounds(kInvalid), invalid + 1) << "switching off sounds refused";
        EXPECT_FALSE(Setting(c.id).active);
        EXPECT_FALSE(Stored(c.id));
        EXPECT_FALSE(c.applied());
        EXPECT_EQ(ButtonColour(row), OptionsTabScript::kOffColour);
        // These settings switch without a question, unlike battery saver and graphics.
        EXPECT_TRUE(Dialogs().empty());
    }

    // All five are off by now. The reload builds new rows and a new controller, so what is off
    // afterwards must have come from the store.
    LoadGame("Home");
    RunFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(Setting(c.id).active) << "the choice holds after a reload";
        EXPECT_FALSE(c.applied()) << "and the new scene applies it";
        const std::size_t valid = Sounds(kValid);
        // The row is looked up again because the rows used in the first loop belonged to the scene
        // that was replaced.
        RowOf(c.id).Icon();
        EXPECT_EQ(Sounds(kValid), valid + 1);
        EXPECT_TRUE(Stored(c.id));
        EXPECT_TRUE(c.applied());
        EXPECT_EQ(ButtonColour(RowOf(c.id)), OptionsTabScript::kOnColour);
    }
}

TEST_F(SettingsScreenTest, TheBatterySaverAsksBeforeItCapsTheFrameRateAndSwitchesOffAtOnce) {
    ReachHome();
    OptionsTabScript& row = RowOf(Constants::SETTINGS_IDS_BATTERY);
    ASSERT_FALSE(row.option()->active);
    // The uncapped rate is the starting point; without it, the 60 expected after a refusal would
    // prove little.
    ASSERT_EQ(platform::Device::targetFrameRate(), 60);

    row.Icon();
    BasicModalController& asked = OnlyDialog();
    EXPECT_EQ(asked.Title, Text("confirm_modal"));
    EXPECT_EQ(asked.Message, Text("change_battery"));
    EXPECT_EQ(asked.ButtonPositiveText, Text("okay"));
    EXPECT_EQ(asked.ButtonNegativeText, Text("no"));
    EXPECT_FALSE(row.option()->active) << "nothing changes before the answer";
    // Refusing must leave record, store and frame rate as they were.
    Click(*asked.buttonNegative);
    EXPECT_FALSE(row.option()->active);
    EXPECT_FALSE(Stored(Constants::SETTINGS_IDS_BATTERY));
    EXPECT_EQ(platform::Device::targetFrameRate(), 60);

    row.Icon();
    Click(*OnlyDialog().buttonPositive);
    EXPECT_TRUE(row.option()->active);
    EXPECT_TRUE(Stored(Constants::SETTINGS_IDS_BATTERY));
    // Accepting halves the rate from 60 to 30 and hands the sleep timeout back to the system.
    // Switching off below undoes both.
    EXPECT_EQ(platform::Device::targetFrameRate(), 30);
    EXPECT_EQ(platform::Device::sleepTimeout(), platform::SleepTimeout::SystemSetting);
    EXPECT_EQ(ButtonColour(row), OptionsTabScript::kOnColour) << "the rows are recoloured";

    row.Icon();
    EXPECT_TRUE(Dialogs().empty()) << "switching it off asks nothing";
    EXPECT_FALSE(row.option()->active);
    EXPECT_FALSE(Stored(Constants::SETTINGS_IDS_BATTERY));
    EXPECT_EQ(platform::Device::targetFrameRate(), 60);
    EXPECT_EQ(platform::Device::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

TEST_F(SettingsScreenTest, AConfirmedGraphicsChangeReloadsIntoHomeAtHalfTheResolution) {
    ReachHome();
    // Taken before the change, because the reload alters the width that Screen reports.
    const int fullWidth = platform::Screen::width();
    OptionsTabScript& row = RowOf(Constants::SETTINGS_IDS_GRAPHICS);
    row.Icon();
    EXPECT_EQ(OnlyDialog().Message, Text("change_graphics"));
    Click(*OnlyDialog().buttonNegative);
    // Graphics start switched on, so the first question is about lowering them and a refusal
    // leaves the setting on.
    EXPECT_TRUE(row.option()->active);
    EXPECT_TRUE(Stored(Constants::SETTINGS_IDS_GRAPHICS));

    // Kept for comparing addresses only: a different instance is the sign that the scene was
    // loaded again. It must not be dereferenced after that.
    const PersistentDataManager* before = PersistentDataManager::instance;
    // Set to something other than "Home", so that the check below shows the confirmation itself
    // choosing where the reload leads.
    GameState::State = "Restart";
    row.Icon();
    Click(*OnlyDialog().buttonPositive);
    // The choice must be stored before the reload, since the new scene learns of it from the
    // store.
    EXPECT_FALSE(Stored(Constants::SETTINGS_IDS_GRAPHICS));
    EXPECT_EQ(GameState::State, "Home");
    ASSERT_TRUE(RunUntil([&] { return PersistentDataManager::instance != before; }, 5.0f))
        << "the fade to black reloads the scene";
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); })) << "into the home screen";
    // The old row went with its scene, so the setting is read by id.
    EXPECT_FALSE(Setting(Constants::SETTINGS_IDS_GRAPHICS).active);
    EXPECT_EQ(platform::Screen::width(), fullWidth / 2) << "the reload applies the lower graphics";

    // Back up: the dialog now speaks of raising them.
    RowOf(Constants::SETTINGS_IDS_GRAPHICS).Icon();
    EXPECT_EQ(OnlyDialog().Message, Text("change_graphics_activate"));
}

TEST_F(SettingsScreenTest, ToggleByIdServesListedSettingsOnly) {
    // Called before ReachHome on purpose: with no settings screen set up, the call has to answer
    // false and not fail.
    EXPECT_FALSE(ModalOptionsManager::ToggleOptionByID(Constants::SETTINGS_IDS_SOUND)) << "before the set-up";
    ReachHome();
    // An id that is not in the list is refused in the same way, now that the screen does exist.
    EXPECT_FALSE(ModalOptionsManager::ToggleOptionByID("ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN"));
    EXPECT_TRUE(ModalOptionsManager::ToggleOptionByID(Constants::SETTINGS_IDS_MUSIC));
    EXPECT_FALSE(Stored(Constants::SETTINGS_IDS_MUSIC));
    // The toggle by id also recolours the row, although no row was tapped.
    EXPECT_EQ(ButtonColour(RowOf(Constants::SETTINGS_IDS_MUSIC)), OptionsTabScript::kOffColour);
}

TEST_F(SettingsScreenTest, RowsShowInsideTheBandOnlyWhileThePanelIsIn) {
    ReachHome();
    // The reference stays good for the whole test because nothing here reloads the scene.
    OptionsTabScript& first = *Rows().front();
    RunFrames(2);
    EXPECT_FALSE(first.active) << "hidden while the panel is away";

    // The type and animation strings are set first; the Menu call then brings the options panel
    // in.
    Menu().SetTypeString("generic");
    Menu().SetAnimString("ExtrasPressOut");
    Menu().Menu(Menu().OptionsPanel.Get());
    // Input comes back once the panel has finished moving, and only then is the row's visibility
    // worth checking.
    ASSERT_TRUE(RunUntil([] { return !Menu().disableInput; }, 3.0f));
    EXPECT_TRUE(first.active);
    EXPECT_NE(first.icon->sprite, nullptr) << "its icon is painted when it first shows";
    EXPECT_FALSE(Rows().back()->active) << "the last row is below the well";

    // Scrolled up by three rows: the first leaves the band, the cogs turn and the scroll sound follows.
    platform::RectTransform* content = Screen().content.Get();
    // Three rows of 195 units make 585, so 600 carries the first row just past its third
    // neighbour's place, from 505 to 1105.
    content->SetAnchoredPosition({0.0f, content->anchoredPosition().y + 600.0f});
    RunFrames(2);
    EXPECT_FALSE(first.active);
    // The cogs' angle follows the list's own height, so it depends on where the list is and not on
    // how fast it got there.
    EXPECT_FLOAT_EQ(Screen().rot.z, content->transform()->localPosition.y);
    // Scrolling back by the same amount must show the row again, so hiding is not final.
    content->SetAnchoredPosition({0.0f, content->anchoredPosition().y - 600.0f});
    RunFrames(2);
    EXPECT_TRUE(first.active);
}

}  // namespace
