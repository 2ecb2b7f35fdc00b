/*
 * Tests the store's more-acorns screen, where packs are bought through a billing service that a
 * sandbox stands in for. A tap on a row only starts a purchase. Prices and results arrive later,
 * when Frame pumps the economy, and only after StartBillingService has been called. The tests
 * therefore alternate an action with a Frame and then read the balance, the sounds and the row's
 * texts. The fixture sets up the screen but leaves billing off, so that both states can be tried.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/models/Constants.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/ShopSceneParts.hpp"
#include "game/store/MoreAcornsTabScript.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "game/store/StoreTexts.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/SandboxBilling.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);

// The more-acorns screen as the store panel builds it, over the store's catalogue and the sandbox store,
// set up as the economy-ready chain does.
class StoreMoreAcornsTest : public EconomyFolder {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        platform::Graphics::InitHeadless(540, 960);
        SceneKit::RegisterShared();
        // The texts are loaded before the screen is set up, because its rows fill in localised
        // titles and descriptions.
        StoreTexts::Load();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        scene = std::make_unique<platform::Scene>("Game");
        screenObject = scene->CreateGameObject("MoreAcornsScreen");
        screenObject->AddComponent<platform::RectTransform>()->SetSizeDelta({600.0f, 660.0f});
        screen = ShopSceneParts::BuildMoreAcornsScreen(*scene, *screenObject);
        screen->Setup();
        // Done last, so that the sound counts start from zero.
        platform::AudioSystem::Reset();
    }
    void TearDown() override {
        // The scene is destroyed before the services its rows use are reset, and the base class
        // cleans up its folder after both.
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    // One frame of the game followed by one pump of the economy. The pump is what delivers prices
    // and purchase results, so ticking the scene alone would leave a purchase waiting.
    void Frame() {
        scene->Tick(kFrame);
        platform::Economy::Update();
    }
    static platform::SandboxBilling& Sandbox() {
        // A cast to a reference throws std::bad_cast when the billing service is of another kind,
        // so a wrong set-up stops the test at once.
        return dynamic_cast<platform::SandboxBilling&>(platform::Economy::GetBilling());
    }
    // Follows the order of the content's children, which is the order the layout test compares
    // with the catalogue.
    std::vector<MoreAcornsTabScript*> Rows() const {
        std::vector<MoreAcornsTabScript*> rows;
        const platform::Transform* holder = screen->content->transform();
        for (int i = 0; i < holder->childCount(); ++i) {
            rows.push_back(holder->GetChild(i)->GetComponent<MoreAcornsTabScript>());
        }
        return rows;
    }
    // Finds a row by the product id its pack has with the market, not by the item id used inside
    // the economy. It returns a reference and so throws when there is no match.
    MoreAcornsTabScript& RowOf(std::string_view productId) const {
        for (MoreAcornsTabScript* row : Rows()) {
            if (row->Good->purchase.productId == productId) {
                return *row;
            }
        }
        throw std::logic_error("no row");
    }
    static std::string Localised(const std::string& key) { return platform::Localisation::Get(key); }
    static std::size_t Sounds(const char* path) {
        return platform::AudioSystem::Recording().OneShotsOf(path).size();
    }

    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* screenObject = nullptr;
    StoreMoreAcornsManager* screen = nullptr;
};

TEST_F(StoreMoreAcornsTest, TenPacksInCategoryOrderEveryOtherOnTheDarkerTab) {
    const std::vector<std::string>& ids = StoreAssets::PURCHASABLE_CATEGORY.itemIds;
    const std::vector<MoreAcornsTabScript*> rows = Rows();
    // Both sizes are asserted, not just expected, because the loop below indexes the two lists
    // together.
    ASSERT_EQ(rows.size(), 10u);
    ASSERT_EQ(ids.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Good->itemId, ids[i]);
        // Rows go down from 505 in steps of 195, which puts the tenth at -1250.
        EXPECT_FLOAT_EQ(rows[i]->transform()->localPosition.y, 505.0f - 195.0f * static_cast<float>(i));
        EXPECT_EQ(rows[i]->tab->sprite == screen->darkerTab, i % 2 == 0) << i;
        EXPECT_EQ(rows[i]->title->text, Localised(rows[i]->Good->name));
        EXPECT_NE(rows[i]->icon->sprite, nullptr);
        EXPECT_FALSE(rows[i]->transform()->GetChild(0)->gameObject()->activeSelf()) << "hidden until in view";
    }
    // Ten spacings of 195 plus 100.
    EXPECT_FLOAT_EQ(screen->content->rect().height, 2050.0f);
    EXPECT_FALSE(screenObject->activeSelf());
}

TEST_F(StoreMoreAcornsTest, OnlyTheAcornBagAndTheAcornChestCarryStickers) {
    // Going through every row, not just the two named ones, also catches a sticker left showing on
    // another pack.
    for (MoreAcornsTabScript* row : Rows()) {
        const std::string& name = row->Good->name;
        const bool shown = row->sticker->gameObject()->activeSelf();
        if (name == "purchases_bag_pack") {
            ASSERT_TRUE(shown);
            EXPECT_EQ(row->stickerText->text, Localised("purchases_popular"));
            EXPECT_EQ(row->sticker->color, MoreAcornsTabScript::kPopularColour);
        } else if (name == "purchases_chest_pack") {
            ASSERT_TRUE(shown);
            EXPECT_EQ(row->stickerText->text, Localised("purchases_value"));
            EXPECT_EQ(row->sticker->color, MoreAcornsTabScript::kValueColour);
        } else {
            EXPECT_FALSE(shown) << name;
        }
    }
}

TEST_F(StoreMoreAcornsTest, MarketPricesJoinTheDescriptionsAtTheFirstOpeningAfterTheyArrive) {
    MoreAcornsTabScript& bag = RowOf(Constants::STORE_ACORN_BAG_PACK);
    const std::string text = Localised("purchases_bag_pack_description");
    EXPECT_EQ(bag.description->text, text);
    // Opening the screen while no price is known must leave the plain text, with no empty brackets
    // after it.
    screen->WillBecomeActive();
    EXPECT_EQ(bag.description->text, text) << "no price before the store has reported one";

    // Starting the service and pumping once brings the prices in. The row is still unchanged after
    // that, since it is WillBecomeActive that rewrites the descriptions.
    platform::Economy::StartBillingService();
    Frame();
    EXPECT_EQ(bag.description->text, text) << "rows change only when the screen opens";
    screen->WillBecomeActive();
    // The colour tag comes before the line break, and the price stands in brackets on the new
    // line.
    EXPECT_EQ(bag.description->text, text + " <#ffb900>\n($2.99)");
    EXPECT_EQ(RowOf(Constants::STORE_REVIVE_PACK).description->text,
              Localised("revive_pack_description") + " <#ffb900>\n($0.99)");
}

TEST_F(StoreMoreAcornsTest, APackArrivesAtALaterPumpAndOnlyThenSoundsValid) {
    MoreAcornsTabScript& bag = RowOf(Constants::STORE_ACORN_BAG_PACK);
    const int before = platform::Economy::GetItemBalance(kAcorn);
    bag.Icon();
    // The animation plays at the tap, without waiting for the market's answer. Only the sound and
    // the acorns wait.
    EXPECT_EQ(bag.anim->GetCurrentAnimatorStateInfo(0).name, UpgradesTabScript::kPurchaseState);
    // Two pumps with billing off show that the purchase is held back, neither lost nor refused: it
    // goes through below without a second tap.
    Frame();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), before) << "billing is not started";
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 0u);

    platform::Economy::StartBillingService();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), before + 1000);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 0u);
    // The row forgets its payload once the purchase is settled, so later purchases are not taken
    // for its own.
    EXPECT_TRUE(bag.pendingPayload.empty());

    // A purchase made elsewhere does not sound from this row.
    platform::Economy::BuyItem(bag.Good->itemId, "elsewhere");
    Frame();
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 1u);
}

// An outcome the sandbox is told to give. Both cases must look the same to the player: one refusal
// sound and no acorns.
struct RefusalCase {
    const char* name;
    platform::Billing::PurchaseState outcome;
};

class StoreMoreAcornsRefusal : public StoreMoreAcornsTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StoreMoreAcornsRefusal, APurchaseThatDidNotGoThroughSoundsInvalidAndGivesNothing) {
    platform::Economy::StartBillingService();
    Frame();
    // Set before the tap, so that the purchase started by Icon meets this outcome at the next
    // pump.
    Sandbox().SetPurchaseOutcome(GetParam().outcome);
    // A pack's row needs nothing from the wallet, so the refusal can come only from the outcome
    // set above.
    MoreAcornsTabScript& chest = RowOf(Constants::STORE_ACORN_CHEST_PACK);
    const int before = platform::Economy::GetItemBalance(kAcorn);
    chest.Icon();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), before);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseInvalid), 1u);
    EXPECT_EQ(Sounds(UpgradesTabScript::kPurchaseValid), 0u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StoreMoreAcornsRefusal,
                         ::testing::Values(RefusalCase{"Cancelled",
                                                       platform::Billing::PurchaseState::Cancelled},
                                           RefusalCase{"Failed", platform::Billing::PurchaseState::Failed}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreMoreAcornsTest, ThePayloadIsAFreshOpaqueTokenAndTheReceiptIsNeverLogged) {
    platform::Economy::StartBillingService();
    Frame();
    // Declared before the subscription, so it is destroyed after it and the callback never writes
    // to a map that is gone.
    std::map<std::string, std::string> extras;
    const platform::Subscription receipts = platform::Economy::marketPurchase().Subscribe(
        [&](const platform::VirtualItem&, const std::string&, const std::map<std::string, std::string>& e) {
            extras = e;
        });
    // Capturing starts only now, after the service is up, and covers both purchases below.
    const platform::ScopedLogCapture log;
    RowOf(Constants::STORE_ACORN_BAG_PACK).Icon();
    Frame();
    // The second purchase fails on purpose, so that the log is checked on the failing path as well
    // as on the paid one.
    Sandbox().SetPurchaseOutcome(platform::Billing::PurchaseState::Failed);
    RowOf(Constants::STORE_DIAMOND_BAG_PACK).Icon();
    Frame();

    const auto& purchases = Sandbox().purchases();
    // The failed purchase is recorded too, so its payload is checked along with the paid one.
    ASSERT_EQ(purchases.size(), 2u);
    std::set<std::string> payloads;
    for (const auto& purchase : purchases) {
        EXPECT_FALSE(purchase.payload.empty());
        // A token built from a file path would carry a slash or the economy's folder.
        EXPECT_EQ(purchase.payload.find('/'), std::string::npos) << purchase.payload;
        EXPECT_EQ(purchase.payload.find(folder.string()), std::string::npos);
        payloads.insert(purchase.payload);
    }
    EXPECT_EQ(payloads.size(), 2u) << "each purchase has its own token";
    // Reading a missing key with [] yields an empty string, so this also catches a receipt that
    // never arrived. Without one the log checks below would prove nothing.
    ASSERT_FALSE(extras["signature"].empty());
    EXPECT_FALSE(log.Contains(extras["signature"]));
    EXPECT_FALSE(log.Contains(extras["originalJson"]));
    EXPECT_FALSE(log.Contains("purchaseToken"));
}

}  // namespace
