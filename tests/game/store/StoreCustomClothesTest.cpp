/*
 * Drives the shop's clothes screen without a display: its list of rows, prices, purchases,
 * category buttons, icons and the way in from the wardrobe. The fixture loads the catalogue into a
 * fresh economy, builds the screen under a canvas and leaves Setup to the test, so that balances,
 * owned clothes or flags can be put in place first. After that a test taps rows or category
 * buttons and runs frames, in which the scene ticks and the economy then delivers its events.
 * Results are read from the rows, the wallet and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/Constants.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/ShopSceneParts.hpp"
#include "game/store/CustomClothTabScript.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/StoreTexts.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Material.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamond(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);

// Parses the cloth's data from the JSON held in its item description, so the expected values come
// from the catalogue and not from the screen under test.
Models::CustomClothInfo Record(const std::string& id) {
    return Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(id).description);
}

// Empties the wallet of that currency and then gives the amount, so the result does not depend on
// what was there: with 50 held and 7 asked for, 50 are taken and 7 given.
void SetBalance(const std::string& currency, int amount) {
    platform::Economy::TakeItem(currency, platform::Economy::GetItemBalance(currency));
    platform::Economy::GiveItem(currency, amount);
}

// The clothes screen as the store panel builds it, with the dresser and a fresh colour map, over the
// store's catalogue with nothing owned; set up as the economy-ready chain does.
class StoreCustomClothesTest : public TempPrefs {
  protected:
    // The process-wide state is reset before anything is registered or loaded, and the economy is
    // initialised before the scene parts that read its items are built.
    void SetUp() override {
        TempPrefs::SetUp();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        StoreTexts::Load();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");
        platform::GameObject* dataObject = scene->CreateGameObject("PersistentData");
        // The data object stays inactive; its colour map is filled by the direct call below.
        dataObject->SetActive(false);
        data = dataObject->AddComponent<PersistentDataManager>();
        data->InitCustomClothsColors();
        dresser = scene->CreateGameObject("Store")->AddComponent<CustomClothesManager>();
        dresser->persistDataManager = data;
        // Under a canvas, so the frames lay the rows out as the game does.
        platform::GameObject* canvasObject = scene->CreateGameObject("Canvas");
        canvasObject->AddComponent<platform::RectTransform>();
        canvas = canvasObject->AddComponent<platform::Canvas>();
        screenObject = scene->CreateGameObject("ClothesScreen", canvasObject->transform());
        screenObject->AddComponent<platform::RectTransform>()->SetSizeDelta({600.0f, 660.0f});
        screen = ShopSceneParts::BuildClothesScreen(*scene, *screenObject, nullptr, data);
    }
    // Undoes SetUp from the inside out: the scene's components go while the economy still runs,
    // and TempPrefs, which supplies the folder of the economy's database, comes last.
    void TearDown() override {
        scene.reset();
        platform::Economy::Shutdown();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        TempPrefs::TearDown();
    }

    // Balances, owned items and hideBoughtCloths have to be set before this call for the first
    // listing to reflect them. Setup leaves the screen hidden, so it is shown here, and the
    // recorded sounds are cleared so that a test counts from zero.
    void SetUpScreen() {
        screen->Setup();
        // Shown, as the store's switcher shows it.
        screenObject->SetActive(true);
        platform::AudioSystem::Reset();
    }
    // The economy delivers its events after the tick, so what a purchase event changes in the rows
    // is in place when Frame returns, but was not yet there during that tick.
    void Frame() {
        scene->Tick(kFrame);
        platform::Economy::Update();
    }

    // Returns null when no row carries the id. Tests that dereference the result take their id
    // from a listed category and avoid the one cloth that has no row.
    CustomClothTabScript* RowOf(const std::string& id) const {
        for (CustomClothTabScript* row : screen->Rows()) {
            if (row->clothId == id) {
                return row;
            }
        }
        return nullptr;
    }
    // Keeps the order of Rows(), so an index into the result is also the row's place in the
    // visible column.
    std::vector<CustomClothTabScript*> Listed() const {
        std::vector<CustomClothTabScript*> listed;
        for (CustomClothTabScript* row : screen->Rows()) {
            if (!row->outOfView) {
                listed.push_back(row);
            }
        }
        return listed;
    }
    // The first cloth of a listed category priced in that currency.
    std::string FirstPricedIn(const std::string& currency, const std::string& type = "") const {
        for (const platform::VirtualCategory* category :
             {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
              &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
              &StoreAssets::CC_PAW_R_CATEGORY}) {
            for (const std::string& id : category->itemIds) {
                // An empty type accepts a cloth of whichever category comes first. The excluded
                // cloth gets no row, so returning it would make RowOf give null.
                if (platform::Economy::GetItemByItemId(id).purchase.currencyItemId == currency &&
                    (type.empty() || Record(id).Type == type) && id != Constants::STORE_CLOTH_VEXLEYETE) {
                    return id;
                }
            }
        }
        // Marks the test as failed without stopping it; the caller goes on with an empty id.
        ADD_FAILURE() << "no cloth priced in " << currency;
        return {};
    }
    static int Price(const std::string& id) { return platform::Economy::GetItemByItemId(id).purchase.amount; }
    // The colour sits on the image of the button's first child, not on the button's own object.
    static platform::Color ButtonColour(const CustomClothTabScript& row) {
        return row.button->transform()->GetChild(0)->GetComponent<platform::Image>()->color;
    }
    template <class T>
    static bool Shown(const platform::Ref<T>& part) {
        // A game object answers for itself while a component has to be asked through its object;
        // the compile-time branch keeps the call that T lacks from being compiled.
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return part->activeSelf();
        } else {
            return part->gameObject()->activeSelf();
        }
    }
    static std::size_t Sounds(const char* path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }
    // Reads the state playing on the animator's first layer.
    static std::string State(const CustomClothTabScript& row) {
        return row.anim->GetCurrentAnimatorStateInfo(0).name;
    }
    float ContentHeight() const { return screen->content->rect().height; }

    std::unique_ptr<platform::Scene> scene;
    PersistentDataManager* data = nullptr;
    CustomClothesManager* dresser = nullptr;
    platform::GameObject* screenObject = nullptr;
    StoreCustomClothesManager* screen = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(StoreCustomClothesTest, EveryClothButTheFreeHairGetsOneRowAndEyesAreListedFromTheTop) {
    SetUpScreen();
    ASSERT_FALSE(screen->allCloths.empty());
    EXPECT_EQ(RowOf(std::string(Constants::STORE_CLOTH_VEXLEYETE)), nullptr);
    std::size_t eyes = 0;
    for (const auto& [id, cloth] : screen->allCloths) {
        if (id != Constants::STORE_CLOTH_VEXLEYETE) {
            EXPECT_NE(RowOf(id), nullptr) << id;
        }
        // Counted from the catalogue data, so the expected length of the list does not rely on the
        // rows themselves.
        eyes += cloth.Type == "Eyes" ? 1 : 0;
    }
    // One less than the catalogue, for the single cloth without a row.
    EXPECT_EQ(screen->Rows().size(), screen->allCloths.size() - 1);

    const std::vector<CustomClothTabScript*> listed = Listed();
    ASSERT_EQ(listed.size(), eyes);
    for (std::size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(listed[k]->cloth.Type, "Eyes");
        // The column starts at 505 and steps down 195 a row, so the first three rows lie at 505,
        // 310 and 115.
        EXPECT_FLOAT_EQ(listed[k]->transform()->localPosition.y, 505.0f - 195.0f * static_cast<float>(k));
        // The stripes go by place in the list: the first, third and fifth rows are reddish, those
        // between them normal.
        EXPECT_EQ(listed[k]->tab->sprite, k % 2 == 0 ? screen->redishTab : screen->normalTab) << k;
    }
    // One row step for each listed cloth plus 100 of margin; four cloths would give 4 * 195 + 100
    // = 880.
    EXPECT_FLOAT_EQ(ContentHeight(), 195.0f * static_cast<float>(eyes) + 100.0f);
    for (CustomClothTabScript* row : screen->Rows()) {
        if (row->outOfView) {
            // Rows of other categories are not destroyed but parked far to the left, which is why
            // Rows() still returns them.
            EXPECT_FLOAT_EQ(row->transform()->localPosition.x, -1500.0f);
        }
    }
    EXPECT_EQ(Sounds("event:/UI/General/Change_category"), 0u) << "set-up chooses its category silently";
}

TEST_F(StoreCustomClothesTest, SetUpHidesTheScreenAndSilentlySelectsEyes) {
    // Setup is called directly here because SetUpScreen clears the sounds afterwards, which would
    // hide one played during set-up.
    platform::AudioSystem::Reset();
    screen->Setup();
    EXPECT_FALSE(screenObject->activeSelf());
    EXPECT_EQ(Sounds("event:/UI/General/Change_category"), 0u);
    // A type counts as valid when it belongs to the category now selected, not merely when it
    // exists.
    EXPECT_TRUE(screen->VerifyIfTypeIsValid("Eyes"));
    EXPECT_FALSE(screen->VerifyIfTypeIsValid("Head"));
    EXPECT_TRUE(screen->sound);
}

TEST_F(StoreCustomClothesTest, PricesShowInTheirCurrencyAndTheButtonFollowsAffordability) {
    const std::string acornCloth = FirstPricedIn(kAcorn);
    const std::string diamondCloth = FirstPricedIn(kDiamond);
    // The balances are set before the screen and no frame follows, so Setup itself has to read the
    // wallet to colour the buttons.
    SetBalance(kAcorn, Price(acornCloth));
    SetBalance(kDiamond, 0);
    SetUpScreen();

    const CustomClothTabScript& acorns = *RowOf(acornCloth);
    EXPECT_TRUE(Shown(acorns.cost));
    EXPECT_TRUE(Shown(acorns.acorn));
    EXPECT_FALSE(Shown(acorns.cost2));
    EXPECT_FALSE(Shown(acorns.diamond));
    EXPECT_EQ(acorns.cost->text, std::to_string(Price(acornCloth)));
    EXPECT_EQ(ButtonColour(acorns), CustomClothTabScript::kAffordable) << "exactly the price is enough";
    EXPECT_EQ(acorns.upgrade->text, platform::Localisation::Get("buy"));

    // With no diamonds held, this row must show the second price label and its own currency
    // picture, and the button the unaffordable colour.
    const CustomClothTabScript& diamonds = *RowOf(diamondCloth);
    EXPECT_FALSE(Shown(diamonds.cost));
    EXPECT_FALSE(Shown(diamonds.acorn));
    EXPECT_TRUE(Shown(diamonds.cost2));
    EXPECT_TRUE(Shown(diamonds.diamond));
    EXPECT_EQ(diamonds.cost2->text, std::to_string(Price(diamondCloth)));
    EXPECT_EQ(ButtonColour(diamonds), CustomClothTabScript::kUnaffordable);
}

struct PurchaseCase {
    const char* name;
    // A reference, so the string has to outlive the tests; the constants at the top of the file
    // do.
    const std::string& currency;
};

// Runs the same purchase once for each currency, since the two use different price labels and
// pictures.
class StoreClothPurchaseTest : public StoreCustomClothesTest,
                               public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(StoreClothPurchaseTest, ABoughtClothTurnsYellowWithoutPriceAndKeepsItsRow) {
    const std::string& currency = GetParam().currency;
    const std::string id = FirstPricedIn(currency);
    // Seven more than the price, so the 7 left over shows that exactly the price was charged, and
    // charged once.
    SetBalance(currency, Price(id) + 7);
    SetUpScreen();
    CustomClothTabScript& row = *RowOf(id);
    // The cloth found may belong to a category other than the eyes selected by Setup, so its own
    // category is opened to bring the row into view.
    screen->TypeButton(*row.cloth.Type);
    Frame();
    const float y = row.transform()->localPosition.y;

    // The charge, the ownership and the sound take effect inside the tap itself, so they are
    // checked before a frame runs.
    row.IconPush();
    EXPECT_EQ(platform::Economy::GetItemBalance(id), 1);
    EXPECT_EQ(platform::Economy::GetItemBalance(currency), 7);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 0u);
    EXPECT_FALSE(platform::Economy::IsVirtualGoodEquipped(id)) << "bought clothes are worn from the wardrobe";
    Frame();  // the purchase event refreshes the rows
    EXPECT_EQ(State(row), UpgradesTabScript::kPurchaseState);
    EXPECT_EQ(ButtonColour(row), CustomClothTabScript::kOwned);
    // The label is hidden although its text still changes to the "equip" wording, so text and
    // visibility are checked apart.
    EXPECT_FALSE(Shown(row.upgrade));
    EXPECT_FALSE(Shown(row.cost) || Shown(row.acorn) || Shown(row.cost2) || Shown(row.diamond));
    EXPECT_EQ(row.upgrade->text, platform::Localisation::Get("equip"));
    EXPECT_FLOAT_EQ(row.transform()->localPosition.y, y);
    EXPECT_FALSE(row.outOfView);
}

// The lambda makes the case name the suffix of the test's name, so it may hold only characters
// that are valid there.
INSTANTIATE_TEST_SUITE_P(Currencies, StoreClothPurchaseTest,
                         ::testing::Values(PurchaseCase{"Acorns", kAcorn},
                                           PurchaseCase{"Diamonds", kDiamond}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreCustomClothesTest, OneShortOfThePriceIsRefusedAndNothingIsCharged) {
    const std::string id = FirstPricedIn(kAcorn, "Eyes");
    // One below the price is the nearest balance that must be refused; the affordability test
    // covers the exact price.
    SetBalance(kAcorn, Price(id) - 1);
    SetUpScreen();
    Frame();
    CustomClothTabScript& row = *RowOf(id);
    EXPECT_EQ(ButtonColour(row), CustomClothTabScript::kUnaffordable);
    row.IconPush();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(id), 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), Price(id) - 1);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 0u);
    EXPECT_EQ(State(row), UpgradesTabScript::kRefusalState);
}

TEST_F(StoreCustomClothesTest, TappingAnOwnedClothIsRefusedAndBuysNothing) {
    const std::string id = FirstPricedIn(kAcorn, "Eyes");
    platform::Economy::GiveItem(id, 1);
    // Three times the price, so that a refusal can come only from the cloth being owned and not
    // from a lack of acorns.
    SetBalance(kAcorn, Price(id) * 3);
    SetUpScreen();
    CustomClothTabScript& row = *RowOf(id);
    EXPECT_EQ(ButtonColour(row), CustomClothTabScript::kOwned);
    row.IconPush();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), Price(id) * 3);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 1u);
    EXPECT_EQ(State(row), UpgradesTabScript::kRefusalState);
}

TEST_F(StoreCustomClothesTest, LeftPawListsBothPawsAndRepeatingACategoryOnlySounds) {
    SetUpScreen();
    std::size_t paws = 0;
    for (const auto& [id, cloth] : screen->allCloths) {
        // The || binds tighter than the ?:, so a paw of either side adds one.
        paws += cloth.Type == "PawL" || cloth.Type == "PawR" ? 1 : 0;
    }
    screen->TypeButton("PawL");
    EXPECT_EQ(Sounds("event:/UI/General/Change_category"), 1u);
    EXPECT_EQ(Listed().size(), paws);
    // The content height follows the new category, with the same step and margin as for the eyes.
    EXPECT_FLOAT_EQ(ContentHeight(), 195.0f * static_cast<float>(paws) + 100.0f);
    EXPECT_EQ(Listed().front()->tab->sprite, screen->redishTab);

    // Scrolled away, then the same category again: a sound, and the list stays where it is.
    screen->content->SetAnchoredPosition({0.0f, screen->content->anchoredPosition().y + 300.0f});
    const float scrolled = screen->content->anchoredPosition().y;
    // If choosing the category again rebuilt the list, the position would jump back and the
    // comparison below would fail.
    screen->TypeButton("PawL");
    EXPECT_EQ(Sounds("event:/UI/General/Change_category"), 2u);
    EXPECT_FLOAT_EQ(screen->content->anchoredPosition().y, scrolled);

    screen->TypeButton("Head");
    for (CustomClothTabScript* row : Listed()) {
        EXPECT_EQ(row->cloth.Type, "Head");
    }
    // The selected button takes the first colour, the others the second.
    for (std::size_t i = 0; i < screen->buttons.size(); ++i) {
        // Relies on the buttons standing in the same order as kCategories. Making one side a
        // std::string compares the text; two plain character pointers would compare addresses.
        const auto* face = screen->buttons[i]->transform()->GetChild(0)->GetComponent<platform::Image>();
        EXPECT_EQ(face->color,
                  screen->buttonColors[ShopSceneParts::kCategories[i] == std::string("Head") ? 0 : 1]);
    }
}

TEST_F(StoreCustomClothesTest, RowsKeepTheirPlacesThroughTheLayoutAfterEachCategoryChange) {
    canvas->UpdateLayout();  // the list laid out before the economy is ready, as in the game
    SetUpScreen();
    // The empty entry presses no button and so checks the list as Setup left it. The last entry
    // returns to the eyes, whose rows have been moved away by then.
    for (const char* category : {"", "PawL", "Head", "Eyes"}) {
        if (*category != '\0') {
            screen->TypeButton(category);
        }
        Frame();
        // The positions are read after a further layout pass, so a layout that moved the rows from
        // their places would be caught.
        canvas->UpdateLayout();
        const std::vector<CustomClothTabScript*> listed = Listed();
        ASSERT_FALSE(listed.empty());
        for (std::size_t k = 0; k < listed.size(); ++k) {
            EXPECT_FLOAT_EQ(listed[k]->transform()->localPosition.y, 505.0f - 195.0f * static_cast<float>(k))
                << category << " row " << k;
        }
    }
}

TEST_F(StoreCustomClothesTest, HiddenBoughtClothKeepsItsRowUntilTheNextCategoryChange) {
    // Set before Setup so that the flag already holds when the list is first filled.
    screen->hideBoughtCloths = true;
    const std::string id = FirstPricedIn(kAcorn, "Eyes");
    SetBalance(kAcorn, Price(id));
    SetUpScreen();
    CustomClothTabScript& row = *RowOf(id);
    row.IconPush();
    Frame();
    // The purchase event recolours the row but does not list the category anew, so the cloth does
    // not vanish under the player's finger.
    EXPECT_FALSE(row.outOfView);
    EXPECT_EQ(ButtonColour(row), CustomClothTabScript::kOwned);
    // It takes a detour through another category, because choosing the selected one again only
    // plays a sound and lists nothing.
    screen->TypeButton("Head");
    screen->TypeButton("Eyes");
    EXPECT_TRUE(row.outOfView);
    for (CustomClothTabScript* listed : Listed()) {
        EXPECT_NE(listed->clothId, id);
    }
}

TEST_F(StoreCustomClothesTest, OnlyShownRowsAskForTheirClothPicture) {
    SetUpScreen();
    // Setup creates the rows without painting an icon; that waits for the first frame.
    for (CustomClothTabScript* row : screen->Rows()) {
        EXPECT_FALSE(row->iconPainted()) << row->clothId;
    }
    Frame();
    std::size_t painted = 0;
    for (CustomClothTabScript* row : screen->Rows()) {
        // Holds in both directions: a listed row is painted after one frame, and a parked one is
        // not.
        EXPECT_EQ(row->iconPainted(), !row->outOfView) << row->clothId;
        painted += row->iconPainted() ? 1 : 0;
        if (row->iconPainted()) {
            EXPECT_NE(row->icon->sprite, nullptr);
            EXPECT_TRUE(row->transform()->GetChild(0)->gameObject()->activeSelf());
        }
    }
    // An upper bound on the work of opening the screen: with 90 rows, at most 29 may be painted.
    EXPECT_LT(painted, screen->Rows().size() / 3);
}

TEST_F(StoreCustomClothesTest, AColouredIconTakesTheColourStoredForItsCloth) {
    std::string id;
    for (const std::string& candidate : StoreAssets::CC_EYES_CATEGORY.itemIds) {
        // Two colours are the least for which index 1 exists.
        if (Record(candidate).GetColorsCount() >= 2) {
            id = candidate;
            break;
        }
    }
    ASSERT_FALSE(id.empty()) << "the catalogue has coloured eyes";
    // Stored before the screen is set up, so the icon painted in the first frame already finds the
    // choice. Index 1 is the second colour of the cloth's list.
    data->ClothEquipedColorsMap[id] = 1;
    SetUpScreen();
    Frame();
    const CustomClothTabScript& row = *RowOf(id);
    ASSERT_TRUE(row.iconPainted());
    ASSERT_NE(row.icon->material, nullptr);
    // The colour is handed to the icon's material along with a mask texture, so both are checked
    // there and not on the image's own colour.
    EXPECT_EQ(row.icon->material->GetColor("_Color"), Record(id).GetColor(1));
    EXPECT_NE(row.icon->material->GetTexture("_TexMask"), nullptr);
}

// The store panel's layout as the switcher expects it, with this clothes screen at place 2.
TEST_F(StoreCustomClothesTest, OpeningFromTheWardrobeSelectsTheWardrobesCategory) {
    SetUpScreen();
    platform::GameObject* panel = scene->CreateGameObject("StorePanel");
    panel->AddComponent<platform::RectTransform>();
    auto* switcher = panel->AddComponent<ContentAnim>();
    platform::GameObject* plate = scene->CreateGameObject("Plate", panel->transform());
    // The plate needs seven children, 0 to 6, in this order: the switcher reaches them by place.
    // The existing screen is moved in as child 2, keeping its local placement, and child 6 becomes
    // the parent of the tabs.
    for (int i = 0; i < 7; ++i) {
        platform::GameObject* child =
            i == 2 ? screenObject : scene->CreateGameObject("Child" + std::to_string(i), plate->transform());
        if (i == 2) {
            child->transform()->SetParent(plate->transform(), false);
            child->transform()->SetSiblingIndex(2);
        }
    }
    platform::Transform* tabs = plate->transform()->GetChild(6);
    // Each tab gets an image of its own and two child images, the parts the switcher expects to
    // find on it.
    for (int i = 0; i < 2; ++i) {
        platform::GameObject* tab = scene->CreateGameObject("Tab", tabs);
        SceneKit::AddImage(*tab, "", platform::Color::white());
        for (int c = 0; c < 2; ++c) {
            SceneKit::AddImage(*scene->CreateGameObject("Part", tab->transform()), "",
                               platform::Color::white());
        }
    }
    // Setup had selected the eyes, so the checks below show that the category passed in replaces
    // the earlier choice and that the list is refilled to match.
    switcher->ChangeScrollViewToClothes("Mouth");
    EXPECT_TRUE(screen->VerifyIfTypeIsValid("Mouth"));
    EXPECT_FALSE(screen->VerifyIfTypeIsValid("Eyes"));
    for (CustomClothTabScript* row : Listed()) {
        EXPECT_EQ(row->cloth.Type, "Mouth");
    }
}

}  // namespace
