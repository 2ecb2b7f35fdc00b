/*
 * Tests the upgrades store inside the game scene: how it is set up, what opening and closing it
 * does, a purchase by tap, and a reload. ReachHome builds the scene, OpenStore taps its way in,
 * and the results are read from the economy service and from the labels and colours on the panel.
 * The economy and its events exist outside the scene, so balances carry on and handlers must be
 * dropped when a scene goes. Several checks find objects by child index, so the order of children
 * on the store plate matters.
 */
#include <algorithm>
#include <string>

#include "game/menus/ContentAnim.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);

// The store panel of the game scene, opened from the home screen by taps.
class StoreScenePartsTest : public GameSceneFixture {
  protected:
    static platform::GameObject* Store() { return Menu().StorePanel.Get(); }
    static platform::Transform* Plate() { return Store()->transform()->GetChild(0); }
    // Found by position on the plate, so it works while the store is still hidden.
    static StoreUpgradesManager* Upgrades() {
        return Plate()
            ->GetChild(StoreSceneParts::kUpgradesScreen)
            ->gameObject()
            ->GetComponent<StoreUpgradesManager>();
    }
    static platform::Button* ButtonIn(const platform::GameObject* root, std::string_view name) {
        for (platform::Button* button : root->GetComponentsInChildren<platform::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    // Taps the middle of the button, halfway between two opposite corners, so the purchase goes
    // through real input and fails if the button is off the screen or covered.
    void TapButton(const platform::Button* button) {
        const auto corners = button->GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 screen =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Tap({screen.x, screen.y});
    }
    void OpenStore() {
        TapButton(ButtonIn(Menu().MainModal.Get(), "StoreButton"));
        // The panel turns active before input is enabled again; both are needed before a tap
        // inside the store.
        ASSERT_TRUE(RunUntil([] { return Store()->activeSelf() && !Menu().disableInput; }, 2.0f));
        RunSeconds(0.3f);
    }
    static bool Billing() { return platform::Economy::GetBilling().IsBillingServiceStarted(); }
};

TEST_F(StoreScenePartsTest, TheSetUpBuildsTheRowsAndTheStoreStartsHidden) {
    ReachHome();
    EXPECT_FALSE(Store()->activeSelf());
    ASSERT_NE(Upgrades(), nullptr);
    const auto& steps = PersistentDataManager::instance->setUpSteps;
    // Gives a step's position in the set-up. A step that did not run gives steps.size(), which is
    // why "upgrades" is first asserted to lie below that.
    const auto at = [&](std::string_view step) {
        return std::find(steps.begin(), steps.end(), step) - steps.begin();
    };
    ASSERT_LT(at("upgrades"), static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_GT(at("upgrades"), at("missions")) << "the set-up's order";
    EXPECT_LT(at("upgrades"), at("powerUps"));
    EXPECT_EQ(Upgrades()->content->transform()->childCount(), 9);
    // The switcher's layout: the screens at 1 to 4 (only the first shown), the tab row at 6.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_FALSE(Plate()->GetChild(i)->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(Plate()->GetChild(StoreSceneParts::kBackButton)->gameObject()->name(), "BackButton");
    EXPECT_GE(Plate()->GetChild(StoreSceneParts::kTabRow)->childCount(), 2) << "the clothes tab is child 1";
    // Billing is tied to the open store, so it must not be running at home.
    EXPECT_FALSE(Billing());
}

TEST_F(StoreScenePartsTest, OpeningShowsTheWalletRunsBillingAndBuysByTap) {
    ReachHome();
    // Given before the store opens, so the wallet has to show a balance it did not see arrive.
    platform::Economy::GiveItem(kAcorn, 1234);
    RunFrames(1);
    // Scrolled away last time: the opening puts the list back at its top.
    platform::RectTransform* content = Upgrades()->content.Get();
    content->SetAnchoredPosition({0.0f, content->anchoredPosition().y + 400.0f});

    OpenStore();
    EXPECT_TRUE(Billing());
    EXPECT_TRUE(Store()->GetComponent<ContentAnim>()->active);
    // Zero means that the list's top edge is level with its anchor. A list left 400 units above
    // its top would give 400.
    EXPECT_NEAR(content->rect().yMax() + content->anchoredPosition().y, 0.0f, 0.5f);
    const platform::Transform* wallet = Plate()->Find("Wallet");
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Find("Acorns/Balance")->gameObject()->GetComponent<platform::Text>()->text, "1234");

    // The first row is in view: tapping its button buys the shield's first level.
    UpgradesTabScript& shield =
        *content->transform()->GetChild(0)->gameObject()->GetComponent<UpgradesTabScript>();
    // A row has to become active before its button is tapped, and it does so only after the panel
    // is in.
    ASSERT_TRUE(RunUntil([&] { return shield.active; }, 1.0f)) << "the row comes into view";
    TapButton(shield.button.Get());
    RunFrames(2);
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(shield.Good->itemId), 1);
    // 1234 - 100 = 1134: the first level costs 100 acorns, and the label follows without the store
    // being opened again.
    EXPECT_EQ(wallet->Find("Acorns/Balance")->gameObject()->GetComponent<platform::Text>()->text, "1134");

    TapButton(ButtonIn(Store(), "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Store()->activeSelf(); }, 2.0f));
    // Closing the store must stop billing again, once the panel is hidden.
    EXPECT_FALSE(Billing());
}

TEST_F(StoreScenePartsTest, AReloadLeavesNoHandlerOfTheOldStore) {
    ReachHome();
    // Counted with one scene loaded. After the reload the numbers must be equal: higher would mean
    // that handlers of the old scene remain, lower that the new one did not subscribe.
    const std::size_t purchases = platform::Economy::itemPurchased().subscriberCount();
    const std::size_t balances = platform::Economy::currencyBalanceChanged().subscriberCount();
    LoadGame(std::nullopt);
    RunFrames(2);
    EXPECT_EQ(platform::Economy::itemPurchased().subscriberCount(), purchases);
    EXPECT_EQ(platform::Economy::currencyBalanceChanged().subscriberCount(), balances);
    // The new scene's rows follow a purchase; the old ones are gone with their scene.
    platform::Economy::GiveItem(kAcorn, 300);
    // Bought directly from the economy and not by tap, so the rows can learn of it only through
    // the events.
    platform::Economy::BuyItem(std::string(Constants::STORE_REVIVE_ID));
    RunFrames(2);
    const UpgradesTabScript& gold =
        *Upgrades()->content->transform()->GetChild(1)->gameObject()->GetComponent<UpgradesTabScript>();
    // The revive takes 200 of the 300 acorns. The 100 left still cover the gold acorn's 50, so the
    // new row must show the affordable colour.
    EXPECT_EQ(gold.button->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()->color,
              gold.affordableColor)
        << "100 acorns left, the gold acorn's first level costs 50";
}

}  // namespace
