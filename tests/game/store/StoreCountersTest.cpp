/*
 * Checks the store's acorn and diamond counters and the starting and stopping of billing against a
 * real economy kept in a temporary folder. The fixture builds a hidden store object whose updater
 * writes two labels, and whose enabler acts when the object is shown or hidden. Balance changes
 * reach the labels as events, so a test changes the wallet, calls Economy::Update and then reads
 * the text. The placeholder "-" shows that a label has not been written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/models/Constants.hpp"
#include "game/store/StoreAcornsTextUpdater.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreEnabler.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamond(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
const std::string kBagPack(Constants::STORE_ACORN_BAG_PACK);

// The store panel's counters: two labels with the scene's placeholder text, the updater and the enabler,
// on an object that starts hidden as the store does.
class StoreCountersTest : public EconomyFolder {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Build();
    }
    // The scene goes before the process state is reset, so its components leave while the
    // economy's events they joined still stand.
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    // With false, the updater gets no gold label and the gold pointer is not assigned, so such a
    // test may read only diamond.
    void Build(bool withGoldLabel = true) {
        scene = std::make_unique<platform::Scene>("Game");
        store = scene->CreateGameObject("Store");
        // Hidden before the components are added, so that showing the store is a step each test
        // takes itself.
        store->SetActive(false);
        updater = store->AddComponent<StoreAcornsTextUpdater>();
        if (withGoldLabel) {
            gold = Label("Gold");
            updater->goldLabel = gold;
        }
        diamond = Label("Diamond");
        updater->diamondLabel = diamond;
        enabler = store->AddComponent<StoreEnabler>();
        enabler->acornsTextUpdater = updater;
    }

    platform::Text* Label(const std::string& name) {
        platform::GameObject* object = scene->CreateGameObject(name, store->transform());
        object->AddComponent<platform::RectTransform>();
        auto* text = object->AddComponent<platform::Text>();
        text->text = "-";
        return text;
    }

    void StartEconomy() {
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        platform::Economy::Update();  // the ready event, and nothing else
    }
    bool BillingStarted() { return platform::Economy::GetBilling().IsBillingServiceStarted(); }

    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* store = nullptr;
    StoreAcornsTextUpdater* updater = nullptr;
    StoreEnabler* enabler = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* diamond = nullptr;
};

TEST_F(StoreCountersTest, EachCurrencyMovesOnlyItsOwnLabel) {
    StartEconomy();
    struct Case {
        std::string itemId;
        std::string gold;
        std::string diamond;
    };
    // The raccoon and the bag pack are items but neither currency, so both labels must keep the
    // placeholder.
    const Case cases[] = {
        {kAcorn, "12500", "-"},
        {kDiamond, "-", "12500"},
        {std::string(Constants::STORE_CHARACTERS_RACCOON), "-", "-"},
        {kBagPack, "-", "-"},
    };
    for (const Case& c : cases) {
        gold->text = "-";
        diamond->text = "-";
        // The handler is called directly and the wallet stays untouched, so the text can come only
        // from the arguments.
        updater->CurrencyBalanceChanged(platform::Economy::GetItemByItemId(c.itemId), 12500, 12500);
        EXPECT_EQ(gold->text, c.gold) << c.itemId;
        EXPECT_EQ(diamond->text, c.diamond) << c.itemId;
    }
}

TEST_F(StoreCountersTest, LabelsFollowTheWalletInPlainDigits) {
    StartEconomy();
    // The store is still hidden here: the labels follow balance events without being shown.
    platform::Economy::GiveItem(kAcorn, 12500);
    platform::Economy::Update();
    EXPECT_EQ(gold->text, "12500") << "no group separators";
    EXPECT_EQ(diamond->text, "-") << "only the acorns changed";

    // Both changes are delivered by one Update; the acorns go from 12500 to 12500 - 500 = 12000.
    platform::Economy::GiveItem(kDiamond, 7);
    platform::Economy::TakeItem(kAcorn, 500);
    platform::Economy::Update();
    EXPECT_EQ(gold->text, "12000");
    EXPECT_EQ(diamond->text, "7");
}

TEST_F(StoreCountersTest, WithoutAnAcornLabelTheDiamondLabelStillFollows) {
    // The scene from SetUp is dropped first, so its updater no longer listens when the new one is
    // built.
    scene.reset();
    Build(false);
    StartEconomy();
    platform::Economy::GiveItem(kAcorn, 40);
    platform::Economy::GiveItem(kDiamond, 3);
    platform::Economy::Update();
    EXPECT_EQ(diamond->text, "3");

    // With the placeholder back, the 3 must come from UpdateText reading the wallet, not from the
    // earlier event.
    diamond->text = "-";
    updater->UpdateText();
    EXPECT_EQ(diamond->text, "3");
}

TEST_F(StoreCountersTest, AReloadLeavesNoHandlerOfTheOldScene) {
    // This count already includes the handler of the updater built in SetUp, so dropping the scene
    // must lower it by exactly one.
    const std::size_t before = platform::Economy::currencyBalanceChanged().subscriberCount();
    scene.reset();
    EXPECT_EQ(platform::Economy::currencyBalanceChanged().subscriberCount(), before - 1);
    Build();
    EXPECT_EQ(platform::Economy::currencyBalanceChanged().subscriberCount(), before);

    StartEconomy();
    platform::Economy::GiveItem(kAcorn, 5);
    platform::Economy::Update();
    EXPECT_EQ(gold->text, "5") << "the new scene's label follows";
}

TEST_F(StoreCountersTest, BeforeTheEconomyRunsShowingTheStoreDoesNothing) {
    store->SetActive(true);
    EXPECT_EQ(gold->text, "-");
    EXPECT_EQ(diamond->text, "-");
    store->SetActive(false);  // would throw if it tried to stop billing

    // Once the economy runs, the labels keep the scene's text until the store is shown again.
    StartEconomy();
    platform::Economy::GiveItem(kAcorn, 250);
    platform::Economy::GiveItem(kDiamond, 2);
    platform::Economy::Update();
    // The events above have already filled the labels, so the placeholder is put back to prove
    // that showing the store reads the wallet again.
    gold->text = "-";
    diamond->text = "-";
    EXPECT_FALSE(BillingStarted());

    store->SetActive(true);
    EXPECT_EQ(gold->text, "250");
    EXPECT_EQ(diamond->text, "2");
    EXPECT_TRUE(BillingStarted());
}

TEST_F(StoreCountersTest, BillingRunsExactlyWhileTheStoreIsShown) {
    StartEconomy();
    // Without billing there is no market price, and the text is empty rather than an error.
    EXPECT_EQ(platform::Economy::PriceText(kBagPack), "");

    store->SetActive(true);
    EXPECT_TRUE(BillingStarted());
    // Starting billing is not enough for the prices; they are delivered by the next Update.
    platform::Economy::Update();
    EXPECT_FALSE(platform::Economy::PriceText(kBagPack).empty()) << "the market prices arrive while shown";

    store->SetActive(false);
    EXPECT_FALSE(BillingStarted());
    store->SetActive(true);
    EXPECT_TRUE(BillingStarted());
}

}  // namespace
