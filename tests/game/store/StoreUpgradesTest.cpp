/*
 * Tests the store's upgrades screen: how its nine rows are laid out, what each shows at its level,
 * how a tap buys the next one, and when rows come into view. Upgrades are paid from the wallet, so
 * a purchase is complete when Icon returns and needs no pump. A changed balance does not repaint
 * the buttons by itself. Opening the screen, UpdateButton or a purchase does, so the tests trigger
 * one of these before reading a colour. The fixture must run one frame before Setup, because the
 * upgrade rules register then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/art/SpriteLibrary.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/models/Constants.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreTexts.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "game/store/UpgradesManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamond(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
const platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Builds the text a row's effect label should have, so Text("upgrades_duration", "4.00s") is the
// localised word, a space and 4.00s.
std::string Text(std::string_view key, const std::string& rest) {
    return platform::Localisation::Get(key) + " " + rest;
}

// The economy is changed by taking and giving, so the whole balance is taken first and the result
// is exactly the amount, whatever was there before. No button is repainted by this.
void SetBalance(const std::string& currency, int amount) {
    platform::Economy::TakeItem(currency, platform::Economy::GetItemBalance(currency));
    platform::Economy::GiveItem(currency, amount);
}

// The upgrades screen with the game's own row template over a running economy, built as the economy-ready
// set-up builds it.
class StoreUpgradesTest : public EconomyFolder {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        StoreTexts::Load();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");
        scene->CreateGameObject("Store")->AddComponent<UpgradesManager>();
        platform::GameObject* screenObject = scene->CreateGameObject("UpgradesScreen");
        screenObject->AddComponent<platform::RectTransform>()->SetSizeDelta({600.0f, 660.0f});
        platform::GameObject* rows = scene->CreateGameObject("Rows", screenObject->transform());
        content = rows->AddComponent<platform::RectTransform>();
        // Anchors and pivot are all at the top centre, so the list starts out hanging from the
        // screen's upper edge.
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({570.0f, 660.0f});
        screen = screenObject->AddComponent<StoreUpgradesManager>();
        screen->content = content;
        screen->rowTemplate = StoreSceneParts::UpgradeRowTemplate();
        screen->redishTab = Art::SpriteLibrary::Get("store_row_reddish");
        Frame();  // the upgrade rules register
        // Runs with an empty wallet, which is why the buttons start out red in the tests.
        screen->Setup();
        platform::AudioSystem::Reset();
    }
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    // The scene ticks first and the economy is pumped after it, in the same frame.
    void Frame() {
        scene->Tick(kFrame);
        platform::Economy::Update();
    }
    // The child order is the display order, so index 0 is the top row. The index is not checked
    // here.
    UpgradesTabScript& Row(int index) const {
        return *content->transform()->GetChild(index)->gameObject()->GetComponent<UpgradesTabScript>();
    }
    // Matches the economy's item id and throws when no row has it, since a reference cannot stand
    // for a missing row.
    UpgradesTabScript& RowOf(std::string_view id) const {
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            if (Row(i).Good->itemId == id) {
                return Row(i);
            }
        }
        throw std::logic_error("no row");
    }
    static platform::Color ButtonColour(const UpgradesTabScript& row) {
        return row.button->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()->color;
    }
    static bool Shown(const platform::GameObject* part) { return part->activeSelf(); }
    // The second overload takes a reference to a component and asks the object it sits on. The
    // first takes the object itself, as the acorn and diamond icons are passed.
    template <class T>
    static bool Shown(const platform::Ref<T>& part) {
        return part->gameObject()->activeSelf();
    }
    static std::size_t Sounds(const char* path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }
    static std::string State(const UpgradesTabScript& row) {
        return row.anim->GetCurrentAnimatorStateInfo(0).name;
    }

    std::unique_ptr<platform::Scene> scene;
    platform::RectTransform* content = nullptr;
    StoreUpgradesManager* screen = nullptr;
};

TEST_F(StoreUpgradesTest, NineRowsInCatalogueOrderFromTheTopEveryOtherOnTheReddishTab) {
    const std::vector<std::string> ids = {std::string(Constants::STORE_UPGRADE_PROTECTION_ID),
                                          std::string(Constants::STORE_UPGRADE_GOLD_ACORN_ID),
                                          std::string(Constants::STORE_UPGRADE_MULTI_COG_ID),
                                          std::string(Constants::STORE_UPGRADE_SLOW_MO_ID),
                                          std::string(Constants::STORE_UPGRADE_MAGNET_ID),
                                          std::string(Constants::STORE_UPGRADE_TELEPORT_ID),
                                          std::string(Constants::STORE_UPGRADE_DROP_MORE_ID),
                                          std::string(Constants::STORE_UPGRADE_HEADSTART_ID),
                                          std::string(Constants::STORE_UPGRADE_BREATHE_LONGER_ID)};
    // Asserted before the loop, which fetches nine children by index.
    ASSERT_EQ(content->transform()->childCount(), 9);
    // Nine spacings of 195 plus 100.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 1855.0f);
    const float ys[] = {505, 310, 115, -80, -275, -470, -665, -860, -1055};
    const auto reddish = Art::SpriteLibrary::Get("store_row_reddish");
    for (int i = 0; i < 9; ++i) {
        const UpgradesTabScript& row = Row(i);
        EXPECT_EQ(row.Good->itemId, ids[static_cast<std::size_t>(i)]) << i;
        EXPECT_FLOAT_EQ(row.transform()->localPosition.y, ys[i]) << i;
        EXPECT_EQ(row.tab->sprite == reddish, i % 2 == 0) << i;
        // The row keeps a link back to the screen that built it.
        EXPECT_EQ(row.storeUpgrade.Get(), screen);
        EXPECT_FALSE(row.active) << "hidden until it scrolls into view";
        EXPECT_FALSE(row.transform()->GetChild(0)->gameObject()->activeSelf());
    }
    // Row 0's top edge is the content's top edge: the list starts at its top.
    EXPECT_NEAR(content->rect().yMax(), 600.0f, 0.01f);
}

TEST_F(StoreUpgradesTest, AFreshRowShowsLevelZeroAndTheFirstLevelsAcornPrice) {
    struct Case {
        std::string_view id;
        std::string effect;
        std::string price;
    };
    // The effects are those at level zero, before anything is bought, and the prices are those of
    // level one.
    const Case cases[] = {
        {Constants::STORE_UPGRADE_PROTECTION_ID, Text("upgrades_duration", "4.00s"), "100"},
        {Constants::STORE_UPGRADE_SLOW_MO_ID, Text("upgrades_duration", "3.00s"), "50"},
        {Constants::STORE_UPGRADE_HEADSTART_ID, Text("upgrades_distance", "100.00m"), "200"},
        {Constants::STORE_UPGRADE_DROP_MORE_ID, Text("drop_rate", "1.00X"), "50"},
        {Constants::STORE_UPGRADE_BREATHE_LONGER_ID, Text("lungs_power", "1.00X"), "50"},
    };
    for (const Case& c : cases) {
        const UpgradesTabScript& row = RowOf(c.id);
        // The title is compared with the catalogue's own name key, so the row is checked against
        // the economy and not against a second list kept here.
        const platform::VirtualItem& good = platform::Economy::GetItemByItemId(std::string(c.id));
        EXPECT_EQ(row.title->text, platform::Localisation::Get(good.name)) << c.id;
        EXPECT_EQ(row.description->text, platform::Localisation::Get(*row.upgradeInfo.descriptionKey))
            << c.id;
        EXPECT_EQ(row.icon->sprite, Art::SpriteLibrary::Get(*row.upgradeInfo.iconPath)) << c.id;
        EXPECT_EQ(row.duration->text, c.effect) << c.id;
        EXPECT_EQ(row.upgrade->text, platform::Localisation::Get("upgrade")) << c.id;
        EXPECT_EQ(row.cost->text, c.price) << c.id;
        // A row has two price displays, and only the one for its current currency may show. At
        // level zero that is acorns, so the diamond pair must be hidden.
        EXPECT_TRUE(Shown(row.cost) && Shown(row.acorn.Get())) << c.id;
        EXPECT_FALSE(Shown(row.cost2) || Shown(row.diamond.Get())) << c.id;
        EXPECT_EQ(row.currencyType, kAcorn) << c.id;
        // The gauge is hidden by making it fully transparent, not by switching its object off.
        EXPECT_FLOAT_EQ(row.gauge->color.a, 0.0f) << c.id;
        EXPECT_EQ(ButtonColour(row), kRed) << "an empty wallet affords nothing";
    }
}

TEST_F(StoreUpgradesTest, TheExactPriceTurnsTheButtonGreenAndBuysTheNextLevel) {
    UpgradesTabScript& row = RowOf(Constants::STORE_UPGRADE_PROTECTION_ID);
    SetBalance(kAcorn, 100);
    // SetBalance has repainted nothing, so the screen is opened to bring the button up to date. A
    // balance equal to the price counts as enough.
    screen->WillBecomeActive();
    EXPECT_EQ(ButtonColour(row), kGreen);

    row.Icon();
    // Read straight after the tap, with no Frame in between, which shows that the purchase is
    // settled inside Icon.
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(row.Good->itemId), 1);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 0);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 0u);
    EXPECT_EQ(State(row), UpgradesTabScript::kPurchaseState);
    EXPECT_EQ(row.duration->text, Text("upgrades_duration", "5.00s"));
    // The alpha comes from a table of steps, as the test of all six levels shows. It is not simply
    // the level divided by six.
    EXPECT_FLOAT_EQ(row.gauge->color.a, 0.16f);
    EXPECT_EQ(row.cost->text, "200") << "the next level's price";
    EXPECT_EQ(ButtonColour(row), kRed) << "the wallet is empty again";
    EXPECT_EQ(row.upgrade->text, platform::Localisation::Get("upgrade"));
}

TEST_F(StoreUpgradesTest, TheGaugeAndEffectFollowEachLevel) {
    UpgradesTabScript& drop = RowOf(Constants::STORE_UPGRADE_DROP_MORE_ID);
    UpgradesTabScript& lungs = RowOf(Constants::STORE_UPGRADE_BREATHE_LONGER_ID);
    // Not quite even: level 3 gives 0.46, while the step bar next to it is at exactly 3/6.
    const float alphas[] = {0.16f, 0.33f, 0.46f, 0.6f, 0.75f, 1.0f};
    // Each level adds 1.25 to a base of 1.00, so level 6 gives 1.00 + 7.50 = 8.50.
    const char* dropRates[] = {"2.25X", "3.50X", "4.75X", "6.00X", "7.25X", "8.50X"};
    // Each level adds 0.20, from 1.20 at level 1 up to 2.20 at level 6.
    const char* lungsPower[] = {"1.20X", "1.40X", "1.60X", "1.80X", "2.00X", "2.20X"};
    // Enough of both currencies for two rows at all six levels. Acorns alone would not do, since a
    // row's last level can be priced in diamonds.
    SetBalance(kAcorn, 100000);
    SetBalance(kDiamond, 100);
    for (int level = 1; level <= 6; ++level) {
        drop.Icon();
        lungs.Icon();
        // A level that was not bought would make every later check in the loop wrong, so the test
        // stops here.
        ASSERT_EQ(platform::Economy::GetGoodUpgradeLevel(drop.Good->itemId), level);
        EXPECT_FLOAT_EQ(drop.gauge->color.a, alphas[level - 1]) << level;
        EXPECT_FLOAT_EQ(drop.gaugeSteps->fillAmount, static_cast<float>(level) / 6.0f) << level;
        EXPECT_EQ(drop.duration->text, Text("drop_rate", dropRates[level - 1])) << level;
        EXPECT_EQ(lungs.duration->text, Text("lungs_power", lungsPower[level - 1])) << level;
    }
}

TEST_F(StoreUpgradesTest, TheLastLevelIsPaidInDiamondsAndThenTheRowIsMaxedOut) {
    UpgradesTabScript& row = RowOf(Constants::STORE_UPGRADE_PROTECTION_ID);
    SetBalance(kAcorn, 100000);
    // The first five levels are paid in acorns. After them the row must switch its price, icon and
    // currency for the sixth.
    for (int level = 1; level <= 5; ++level) {
        row.Icon();
    }
    ASSERT_EQ(platform::Economy::GetGoodUpgradeLevel(row.Good->itemId), 5);
    EXPECT_EQ(row.currencyType, kDiamond);
    EXPECT_EQ(row.cost2->text, "15");
    EXPECT_TRUE(Shown(row.cost2) && Shown(row.diamond.Get()));
    EXPECT_FALSE(Shown(row.cost) || Shown(row.acorn.Get()));
    // Plenty of acorns are left at this point, so red means the button looks at the balance of the
    // row's own currency.
    EXPECT_EQ(ButtonColour(row), kRed) << "acorns do not pay for it";

    SetBalance(kDiamond, 15);
    // The row is repainted by hand, because the new diamond balance does not reach the button on
    // its own.
    row.UpdateButton();
    EXPECT_EQ(ButtonColour(row), kGreen);
    row.Icon();
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(row.Good->itemId), 6);
    EXPECT_EQ(platform::Economy::GetItemBalance(kDiamond), 0);
    EXPECT_EQ(row.upgrade->text, platform::Localisation::Get("upgrades_maxed_out"));
    // With no next level there is no price to show in either currency.
    EXPECT_FALSE(Shown(row.cost) || Shown(row.acorn.Get()) || Shown(row.cost2) || Shown(row.diamond.Get()));
    EXPECT_FLOAT_EQ(row.gauge->color.a, 1.0f);
    EXPECT_EQ(ButtonColour(row), kRed);

    // Maxed out: a tap is refused without asking the economy (which would throw past the last level).
    SetBalance(kDiamond, 100);
    // Remembers the count from the six purchases, so the check below asks only that the extra tap
    // adds none.
    const std::size_t valid = Sounds(UpgradesTabScript::kPurchaseValid);
    EXPECT_NO_THROW(row.Icon());
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), valid);
    // One in total, which also shows that none of the six purchases sounded a refusal.
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 1u);
    EXPECT_EQ(State(row), UpgradesTabScript::kRefusalState);
    EXPECT_EQ(platform::Economy::GetItemBalance(kDiamond), 100);
}

TEST_F(StoreUpgradesTest, AnUnaffordableLevelIsRefusedAndNothingChanges) {
    UpgradesTabScript& row = RowOf(Constants::STORE_UPGRADE_HEADSTART_ID);
    // One acorn short of the 200 asked.
    SetBalance(kAcorn, 199);
    // Diamonds are at hand but must not be used to make up the missing acorn.
    SetBalance(kDiamond, 50);
    row.Icon();
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(row.Good->itemId), 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 199);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 0u);
    EXPECT_EQ(State(row), UpgradesTabScript::kRefusalState);
    EXPECT_EQ(row.cost->text, "200");
    EXPECT_EQ(row.duration->text, Text("upgrades_distance", "100.00m"));
    EXPECT_FLOAT_EQ(row.gauge->color.a, 0.0f);
}

TEST_F(StoreUpgradesTest, BuyingAnythingElsewhereRecoloursEveryButton) {
    SetBalance(kAcorn, 260);
    Frame();
    for (int i = 0; i < 9; ++i) {
        // The frame before this gave the screen a chance to react. More than any first price is in
        // the wallet, yet the buttons keep the colour from Setup.
        EXPECT_EQ(ButtonColour(Row(i)), kRed) << "a balance change alone repaints nothing";
    }
    // Not an upgrade, and not bought from any row: the screen has to react to purchases in
    // general.
    platform::Economy::BuyItem(std::string(Constants::STORE_REVIVE_ID));  // 200 acorns, 60 left
    Frame();
    for (int i = 0; i < 9; ++i) {
        const UpgradesTabScript& row = Row(i);
        const int price = std::stoi(row.cost->text);
        // With 60 acorns left, the rows at 50 turn green, while those at 75, 100 and 200 stay red.
        // The price is read from each label, which works since every row still asks for acorns.
        EXPECT_EQ(ButtonColour(row), price <= 60 ? kGreen : kRed) << row.Good->itemId << " at " << price;
    }
}

TEST_F(StoreUpgradesTest, OpeningPutsTheListBackAtItsTop) {
    // Scrolls the list away first, so that opening has something to undo.
    content->SetAnchoredPosition({0.0f, 700.0f});
    // Chosen between two prices, so that one button must turn green and the other stay red.
    SetBalance(kAcorn, 75);
    screen->WillBecomeActive();
    // The upper edge measured from the pivot, plus the pivot's own offset, gives the edge's
    // distance from the parent's top. With the edge at 600, as Setup leaves it, the anchored
    // position must come to -600.
    EXPECT_NEAR(content->rect().yMax() + content->anchoredPosition().y, 0.0f, 0.01f)
        << "the content's top edge on its parent's";
    EXPECT_EQ(ButtonColour(RowOf(Constants::STORE_UPGRADE_MULTI_COG_ID)), kGreen) << "75 acorns";
    EXPECT_EQ(ButtonColour(RowOf(Constants::STORE_UPGRADE_PROTECTION_ID)), kRed) << "100 acorns";
}

TEST_F(StoreUpgradesTest, TheScrollTurnsTheCogsRunsTheRopeAndTellsItsSpeed) {
    platform::GameObject* cogObject = scene->CreateGameObject("Cog");
    auto* cog = cogObject->AddComponent<platform::Image>();
    auto* rope = scene->CreateGameObject("Rope")->AddComponent<platform::RawImage>();
    screen->cog1 = cog;
    screen->rope = rope;
    // The angle starts from zero, so the one read below comes from this scroll alone.
    screen->rot = {0.0f, 0.0f, 0.0f};
    // Moves the list directly, as a drag would, and leaves the single frame below to pass it on to
    // the cog, the rope and the speed.
    content->transform()->localPosition.y = 120.0f;
    Frame();
    EXPECT_NEAR(cog->transform()->localEulerAngles().z, 120.0f, 0.01f);
    // The same 120 units give 120 degrees on the cog and 120 / 200 = 0.6 on the rope's texture.
    EXPECT_FLOAT_EQ(rope->uvRect.x, 0.6f);
    EXPECT_FLOAT_EQ(screen->rpmTemp, 120.0f);
}

}  // namespace

namespace {

// Rows show inside the band of the screen height, and only while the store's switcher has its content in.
TEST_F(StoreUpgradesTest, RowsShowOnlyInsideTheBandWhileTheStoreIsOpen) {
    auto* switcher = screen->gameObject()->AddComponent<ContentAnim>();
    switcher->SetEnabled(false);  // a stand-in: only its open flag matters here
    platform::GameObject* cameraObject = scene->CreateGameObject("UICamera");
    cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    // Half the visible height, so the camera sees world y from -5 to 5.
    camera->orthographicSize = 5.0f;
    // One row spacing is 1.95 world units; the band is the middle half of the screen: world y -2.5 to 2.5.
    content->transform()->localScale = {0.01f, 0.01f, 1.0f};
    content->transform()->localPosition.y = 0.0f;
    // Limits are shares of the screen height counted from the bottom: 0.25 of 10 units is 2.5, and
    // -5 + 2.5 = -2.5. In the same way 0.75 gives 2.5.
    screen->bottomLimit = 0.25f;
    screen->topLimit = 0.75f;
    for (int i = 0; i < 9; ++i) {
        // Each row works out its own place on the screen and needs the camera for it.
        Row(i).uiCamera = camera;
    }
    // Returns the indices of the rows on view and checks on the way that each row's active flag
    // agrees with its visuals.
    auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < 9; ++i) {
            const bool visuals = Row(i).transform()->GetChild(0)->gameObject()->activeSelf();
            EXPECT_EQ(visuals, Row(i).active) << i;
            if (visuals) {
                rows.push_back(i);
            }
        }
        return rows;
    };
    Frame();
    // Rows 2 and 3 are already inside the band here, so only the closed store keeps them hidden.
    EXPECT_TRUE(shown().empty()) << "the store is closed";

    switcher->active = true;
    Frame();
    // Local heights 115 and -80 at a scale of 0.01. Their neighbours fall just outside the band,
    // row 1 at 3.1 and row 4 at -2.75.
    EXPECT_EQ(shown(), (std::vector<int>{2, 3})) << "rows at 1.15 and -0.8";

    content->transform()->localPosition.y = 1.95f;  // the list scrolls up by one row
    Frame();
    // Everything moves up by 1.95: row 2 leaves at 3.1, and row 4 comes in at -2.75 + 1.95 = -0.8.
    EXPECT_EQ(shown(), (std::vector<int>{3, 4}));

    switcher->active = false;
    // Now row 3 is at 3.1, row 4 at 1.15 and row 5 at -0.8. Row 5 is inside the band but stays
    // hidden, because a closed store lets rows go and brings no new ones in.
    content->transform()->localPosition.y = 3.9f;
    Frame();
    EXPECT_EQ(shown(), (std::vector<int>{4})) << "leaving the band hides a row even while closed";
}

}  // namespace
