// A player with acorns buys a power-up level and a hat, wears the hat into a run, falls, pays for the
// revive, falls again and reads the results.
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/HazardDeath.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonSlot.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kShield(Constants::STORE_UPGRADE_PROTECTION_ID);
const std::string kTopHat(Constants::STORE_CLOTH_TOP_HAT);
const HazardDeath kFall{1.5f, "rock", 1.0f, true};

RacoonAnim* LiveCharacter() {
    const EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr ? controller->raccoonScript.Get() : nullptr;
}

bool WearsTheHat(RacoonAnim& character) {
    const platform::Slot* hat =
        character.GetComponent<platform::SkeletonAnimation>()->skeleton()->FindSlot("HeadCustom");
    return hat != nullptr && hat->attachment() != nullptr && character.numberOfEquipedItems == 1;
}

// Frames until the predicate holds, at most seconds of 60 fps frames.
template <class Predicate>
bool RunUntil(app::GameHarness& game, Predicate predicate, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        if (predicate()) {
            return true;
        }
        game.RunFrames(1);
    }
    return predicate();
}

int Price(const std::string& id) {
    return platform::Economy::GetItemByItemId(id).purchase.amount;
}

TEST(SpendAndReviveTest, BoughtThingsGoIntoTheRunAndTheRevivePaidForLeadsToTheResults) {
    app::GameHarness game(4);
    game.Start();
    game.RunRealSeconds(6.0f);
    platform::Economy::GiveItem(kAcorn, 1000);

    // The store's upgrade and the hat, paid in acorns.
    const platform::VirtualItem* firstLevel = platform::Economy::GetFirstUpgradeForVirtualGood(kShield);
    ASSERT_NE(firstLevel, nullptr);
    const int levelPrice = firstLevel->purchase.amount;
    ASSERT_TRUE(UpgradesManager::GetInstance()->Upgrade(platform::Economy::GetItemByItemId(kShield)));
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kShield), 1);
    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    ASSERT_TRUE(dresser->Buy(kTopHat));
    dresser->Equip({kTopHat, dresser->GetClothByID(kTopHat)});
    const int afterShopping = 1000 - levelPrice - Price(kTopHat);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), afterShopping);

    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);
    RacoonAnim* first = LiveCharacter();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WearsTheHat(*first));

    // The first fall offers the revive; the player taps it while the offer stands.
    kFall.Deal(*first);
    ReviveButton* offer = EnvironmentController::GetInstance()->reviveButton.Get();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(RunUntil(
        game, [offer] { return offer->gameObject()->activeSelf() && offer->canPush; }, 5.0f))
        << "no revive offered with " << platform::Economy::GetItemBalance(kAcorn) << " acorns";
    const platform::Vector3 at = (offer->button ? offer->button.Get() : offer->transform())->position();
    game.TapWorld({at.x, at.y});
    EXPECT_TRUE(offer->bought) << "none was owned: it is bought at the tap";
    ASSERT_TRUE(RunUntil(
        game, [first] { return LiveCharacter() != nullptr && LiveCharacter() != first; }, 10.0f));
    RacoonAnim* revived = LiveCharacter();
    EXPECT_TRUE(WearsTheHat(*revived)) << "the new character is dressed again";
    // The first life's acorns were credited at the offer; the revive's price left the wallet.
    const int firstLifeAcorns = EnvironmentController::GetInstance()->scoreCtrl->getFirstTryAcorns();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn),
              afterShopping + firstLifeAcorns - Price(std::string(Constants::STORE_REVIVE_ID)));

    // The second fall ends the run: no second revive, the results panel.
    ASSERT_TRUE(game.RunGameSeconds(5.0f));
    ASSERT_NE(LiveCharacter(), nullptr);
    kFall.Deal(*LiveCharacter());
    endGameController* panel = nullptr;
    ASSERT_TRUE(RunUntil(
        game,
        [&panel] {
            const EnvironmentController* controller = EnvironmentController::GetInstance();
            panel = controller != nullptr && controller->overPanel
                        ? controller->overPanel->GetComponent<endGameController>()
                        : nullptr;
            return panel != nullptr && panel->IsShown();
        },
        30.0f));
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kShield), 1) << "kept through the run";
    EXPECT_EQ(platform::Economy::GetItemBalance(kTopHat), 1);
}

}  // namespace
