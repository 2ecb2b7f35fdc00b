/*
 * Plays the gift machine's cycle on a hand-built scene: the claw brings a gift the economy holds,
 * the gift is tapped and opened for its prize, and after a wait in real time the next one follows.
 * Tests call DropGift, TurnGiftInteractable, TouchGift and OpenGift themselves, in that order, and
 * tick the scene where a wait is under test. Gift counts live in the economy, so badge and
 * deliveries are checked against its balances. The ad tests add a local ad service with a clock of
 * its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "game/store/GiftController.hpp"
#include "game/store/GiftPrize.hpp"
#include "game/store/GiftTexts.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

using platform::GameObject;

const std::string kGift(Constants::STORE_GIFT_ID);
const std::string kGolden(Constants::STORE_GOLDEN_GIFT_ID);
const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);
// The loops below add this up in floats and may run one step long, so waits are tested with a
// margin of a tenth of a second or more.
constexpr float kFrame = 1.0f / 60.0f;

void AddStates(GameObject& object, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* state : states) {
        controller->AddState(state, std::make_shared<platform::AnimationClip>(state, 0.5f));
    }
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = controller;
    // Some tests set the time scale to 0, as the menu does; unscaled time lets the claw and the
    // base go on moving then.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
}

GameObject* Child(GameObject& parent, const char* name) {
    return parent.scene()->CreateGameObject(name, parent.transform());
}

// A gift as the machine's template makes it: the bow with its button, four corners and the display.
void BuildGift(GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    auto* gift = root.AddComponent<GiftController>();
    GameObject* bow = Child(root, "Bow");
    bow->AddComponent<platform::Image>();
    // Starts untappable; TurnGiftInteractable switches it on once the gift has landed.
    bow->AddComponent<platform::Button>()->interactable = false;
    gift->button = bow;
    platform::Ref<platform::Image>* corners[] = {&gift->tlImg, &gift->trImg, &gift->blImg, &gift->brImg};
    for (auto* corner : corners) {
        *corner = Child(root, "Corner")->AddComponent<platform::Image>();
    }
    GameObject* display = Child(root, "Display");
    display->AddComponent<giftImage>();
    Child(*display, "Title")->AddComponent<platform::Text>();
    Child(*display, "Detail")->AddComponent<platform::Text>();
    Child(*display, "Picture")->AddComponent<platform::Image>();
    display->SetActive(false);
    gift->imageWraper = display;
}

// The machine with its claw, platform, badge and ad button, over the sandbox economy.
class GiftMachineTest : public EconomyFolder {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        GiftTexts::Load();
        platform::Random::InitState(99);
        StartEconomy(platform::EconomyCatalogue::From(StoreAssets()));
        GameObject* root = scene.CreateGameObject("GiftMachine");
        machine = root->AddComponent<GiftsManager>();
        GameObject* claw = Child(*root, "Claw");
        AddStates(*claw, {"Idle", "StartGift", "ExitGift", "RestartClaw"});
        machine->claw = claw;
        machine->giftSpot = Child(*claw, "Spot");
        GameObject* base = Child(*root, "Base");
        AddStates(*base, {"Idle", "WaitGift", "GetGiftUp", "GetGiftDown", "RestartBase"});
        machine->giftBase = base;
        machine->giftTemplate = platform::Template("Gift", BuildGift);
        GameObject* sticker = Child(*root, "Badge");
        Child(*sticker, "Disc");
        // Count has to be the second child, after Disc, because Badge reads the text from child 1.
        Child(*sticker, "Count")->AddComponent<platform::Text>();
        machine->giftSticker = sticker;
        GameObject* adButton = Child(*root, "MoreGifts");
        AddStates(*adButton, {"Idle", "moreButtonIn", "moreButtonOut"});
        adButton->SetActive(false);
        machine->giftAdButton = adButton;
        // Every normal gift holds acorns and every golden one a revive pair.
        machine->giftItems = {0.0f, 1.0f};
        // With one weight at 1 and the rest at 0, the kind of prize does not depend on the draw.
        // The amount still does, which is why the acorn check allows a range.
        machine->goldGiftItems = {0.0f, 0.0f, 0.0f, 1.0f};
        scene.Tick(kFrame);
    }
    // A test may stop early at an ASSERT with time frozen or the dialog hook set, so both are put
    // back here. The scene is a member and outlives this method, so it is destroyed after the
    // economy has shut down.
    void TearDown() override {
        ServiceDialogs::connectivityDialog = nullptr;
        platform::Time::SetTimeScale(1.0f);
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        EconomyFolder::TearDown();
    }

    // The badge is read after an economy update, so tests that call GiveItem or TakeItem directly
    // have to call Update themselves first.
    void Give(const std::string& item, int amount) {
        platform::Economy::GiveItem(item, amount);
        platform::Economy::Update();
    }
    void RunRealSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            scene.Tick(kFrame);
        }
    }
    // Null when no gift is there, also once a destroyed gift has been cleared away by a tick.
    // Tappable follows the result unchecked, so it needs a gift on the platform.
    GiftController* Gift() const {
        return machine->spawnedGift ? machine->spawnedGift->GetComponent<GiftController>() : nullptr;
    }
    bool Tappable() const { return Gift()->button->GetComponent<platform::Button>()->interactable; }
    std::string Badge() const {
        return machine->giftSticker->activeSelf()
                   ? machine->giftSticker->transform()->GetChild(1)->GetComponent<platform::Text>()->text
                   : "hidden";
    }
    // The panel opens and the claw brings a gift onto the platform.
    void OpenPanelAndDeliver() {
        // The panel has to count as open before VerifyNewGift looks for a gift to bring. The two
        // calls after it are made at once, without waiting for the claw's animation, so a gift
        // must already be in the balance.
        machine->inbegin = true;
        machine->VerifyNewGift();
        machine->DropGift();
        machine->TurnGiftInteractable();
    }

    platform::Scene scene{"Game"};
    GiftsManager* machine = nullptr;
};

TEST_F(GiftMachineTest, TheBadgeCountsBothKindsOfGiftAsTheyChange) {
    EXPECT_EQ(Badge(), "hidden");
    Give(kGift, 1);
    EXPECT_EQ(Badge(), "1");
    Give(kGolden, 2);
    EXPECT_EQ(Badge(), "3");
    platform::Economy::TakeItem(kGift, 1);
    platform::Economy::TakeItem(kGolden, 2);
    platform::Economy::Update();
    EXPECT_EQ(Badge(), "hidden");
}

TEST_F(GiftMachineTest, GoldenGiftsComeFirstAndEachOpeningTakesOneAndGivesItsPrize) {
    Give(kGift, 1);
    Give(kGolden, 1);
    OpenPanelAndDeliver();
    ASSERT_NE(Gift(), nullptr);
    EXPECT_TRUE(Gift()->goldGift);
    EXPECT_TRUE(Tappable());
    EXPECT_TRUE(machine->giftDismissable);

    platform::Time::SetTimeScale(0.0f);  // the menu freezes the game behind the panel
    Gift()->TouchGift();
    EXPECT_FALSE(machine->giftDismissable) << "the panel stays while a gift opens";
    // Takes the gift and pays the prize in the same call: the balances are right with no tick in
    // between.
    Gift()->OpenGift();
    EXPECT_EQ(platform::Economy::GetItemBalance(kGolden), 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(std::string(Constants::STORE_REVIVE_ID)), 2);
    const GiftController* golden = Gift();
    EXPECT_EQ(golden->outcome().id, GiftPrize::kRevive);

    // Five real seconds later, frozen or not, the next gift comes: a normal one now.
    RunRealSeconds(GiftsManager::kPrizeSeconds - 0.5f);
    EXPECT_EQ(Gift(), golden);
    // 4.5 seconds have passed and this makes 5.5, so the checks fall on both sides of the 5-second
    // wait.
    RunRealSeconds(1.0f);
    ASSERT_NE(Gift(), nullptr);
    EXPECT_FALSE(Gift()->goldGift);
    machine->DropGift();
    machine->TurnGiftInteractable();
    Gift()->TouchGift();
    Gift()->OpenGift();
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 0);
    const int acorns = platform::Economy::GetItemBalance(kAcorns);
    EXPECT_GE(acorns, 1);
    EXPECT_LE(acorns, 150);
}

TEST_F(GiftMachineTest, TheMachineGoesOnWhenTheOpenedGiftIsGoneBeforeItsWaitEnds) {
    Give(kGift, 2);
    OpenPanelAndDeliver();
    platform::Time::SetTimeScale(0.0f);
    GiftController* first = Gift();
    first->TouchGift();
    first->OpenGift();
    // The gift's own animation may end it at once; the wait after the prize is not the gift's.
    first->DestroyGift();
    scene.Tick(kFrame);
    EXPECT_EQ(machine->spawnedGift.Get(), nullptr);
    RunRealSeconds(GiftsManager::kPrizeSeconds + 0.1f);
    ASSERT_NE(Gift(), nullptr) << "the next gift is delivered";
    EXPECT_FALSE(machine->giftDismissable) << "and the claw is bringing it";
}

TEST_F(GiftMachineTest, AnEmptyGiftMovesOnAfterTwoSecondsWithoutADisplay) {
    machine->giftItems = {1.0f};
    Give(kGift, 2);
    OpenPanelAndDeliver();
    GiftController* gift = Gift();
    gift->TouchGift();
    gift->OpenGift();
    gift->BlowGift();
    EXPECT_EQ(gift->outcome().id, GiftPrize::kNothing);
    EXPECT_FALSE(gift->imageWraper->activeSelf());
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 1) << "the empty gift is still used up";
    RunRealSeconds(GiftsManager::kNoPrizeSeconds + 0.1f);
    // The old pointer serves as an address to compare and is not followed, since that gift may be
    // destroyed by now.
    EXPECT_NE(Gift(), gift);
}

TEST_F(GiftMachineTest, ClosingThePanelOverAnUnopenedGiftKeepsItForNextTime) {
    Give(kGift, 1);
    OpenPanelAndDeliver();
    // The panel is marked closed first; stopping then blocks the bow, and the gift is destroyed
    // last. A gift leaves the balance when it is opened, which did not happen here, so the balance
    // stays 1.
    machine->inbegin = false;
    machine->StopEverythingGiftRelated();
    EXPECT_FALSE(Tappable());
    machine->DestroyUnopenedGift();
    scene.Tick(kFrame);
    EXPECT_EQ(machine->spawnedGift.Get(), nullptr);
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 1);
    EXPECT_EQ(Badge(), "1");
}

TEST_F(GiftMachineTest, PrizeIdsNameTheirItemsAndClothesComeFromThePoolOfTheirRarity) {
    // Thirteen names, so 12 is the last valid index and 13 lies just past it. Only the last is
    // filled, so the answers for nothing and revive cannot come from this list.
    machine->giftNames = {"", "", "", "", "", "", "", "", "", "", "", "", "SPECIAL_ITEM"};
    EXPECT_EQ(machine->GetNewRandomGift(GiftPrize::kNothing), "nada");
    EXPECT_EQ(machine->GetNewRandomGift(GiftPrize::kRevive), Constants::STORE_REVIVE_ID);
    EXPECT_EQ(machine->GetNewRandomGift(12), "SPECIAL_ITEM");
    EXPECT_EQ(machine->GetNewRandomGift(13), "") << "past the name list: nothing";
    ASSERT_FALSE(machine->allClothes.empty());
    // A cloth of a rarity outside 0 to 3, or one put in two pools, would make the totals differ.
    EXPECT_EQ(
        machine->common.size() + machine->rare.size() + machine->ultraRare.size() + machine->legendary.size(),
        machine->allClothes.size());
    for (int rarity = 0; rarity < 4; ++rarity) {
        const int prize = GiftPrize::ClothPrizeOf(rarity);
        for (int draw = 0; draw < 20; ++draw) {
            const std::string cloth = machine->GetNewRandomGift(prize);
            ASSERT_FALSE(cloth.empty()) << "rarity " << rarity;
            EXPECT_EQ(machine->GetClothesInfo(cloth, prize).Rarity, rarity) << cloth;
            EXPECT_EQ(machine->GetClothesInfo(cloth, prize).Type,
                      Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(cloth).description)
                          .Type);
        }
    }
    // Asked with another id, or for a cloth of another pool: a blank record.
    const std::string common = machine->common.front().first;
    EXPECT_FALSE(machine->GetClothesInfo(common, GiftPrize::kAcorns).Type.has_value());
    // The cloth exists, but the search stays within the pool the prize points at. A blank record
    // is told by its Type having no value.
    EXPECT_FALSE(machine->GetClothesInfo(common, GiftPrize::kLegendaryCloth).Type.has_value());
}

TEST_F(GiftMachineTest, TheMenuKeepsThePanelOpenWhileAGiftIsBeingHandled) {
    auto* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    menu->giftsManager = machine;
    machine->mainMenuManager = menu;
    GameObject* cabinet = Child(*machine->gameObject(), "Cabinet");
    cabinet->SetActive(false);
    machine->machine = cabinet;
    Give(kGift, 1);

    menu->Gifts();
    ASSERT_TRUE(menu->isGiftsPressed);
    EXPECT_TRUE(machine->inbegin);
    EXPECT_TRUE(cabinet->activeSelf());
    // Starts the delivery, so from here until the gift has landed the panel refuses to close.
    menu->AnimStartClaw();
    ASSERT_FALSE(machine->giftDismissable) << "the claw is delivering";
    // Neither the button nor a tap beside the panel puts it away now.
    menu->Gifts();
    menu->OnClickDismiss();
    EXPECT_TRUE(menu->isGiftsPressed);
    EXPECT_TRUE(machine->inbegin);

    machine->DropGift();
    machine->TurnGiftInteractable();
    menu->OnClickDismiss();
    EXPECT_FALSE(menu->isGiftsPressed);
    EXPECT_FALSE(machine->inbegin);
    EXPECT_FALSE(Tappable());
    // The gift has to go before the claw restarts; after both calls and a tick the cabinet is
    // switched off.
    menu->AnimDestroyGift();
    menu->AnimRestartClaw();
    scene.Tick(kFrame);
    EXPECT_EQ(machine->spawnedGift.Get(), nullptr);
    EXPECT_FALSE(cabinet->activeSelf()) << "the machine away costs nothing";
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 1);
}

class GiftMachineAdTest : public GiftMachineTest {
  protected:
    void SetUp() override {
        // Runs first because it resets process state; the device type and the dialog are set after
        // it so that they last.
        GiftMachineTest::SetUp();
        platform::Device::SetDeviceType(platform::DeviceType::Handheld);
        ServiceDialogs::connectivityDialog = [] {};
    }
    // The mediator is handed over to the ad service, so the returned reference holds until another
    // is activated or the service is shut down.
    platform::LocalAdMediation& SetUpAds() {
        platform::LocalAdMediation::Options options;
        options.adSeconds = 1.0f;
        auto& ads = static_cast<platform::LocalAdMediation&>(platform::AdMediation::Activate(
            std::make_unique<platform::LocalAdMediation>(std::move(options))));
        AdHandler::Setup();
        // A zero-length update lets a waiting fetch answer without moving the ad clock. Tests that
        // play a video make one more, for the video placement.
        ads.Update(0.0f);
        return ads;
    }
    bool ButtonShown() const { return machine->giftAdButton->activeSelf(); }
};

TEST_F(GiftMachineAdTest, WithNoGiftsTheOfferShowsOnlyWhenAVideoIsReady) {
    platform::LocalAdMediation::Options noFill;
    noFill.noFill = {GiftsManager::kGiftsAdTag};
    auto& empty = static_cast<platform::LocalAdMediation&>(
        platform::AdMediation::Activate(std::make_unique<platform::LocalAdMediation>(noFill)));
    empty.Start("publisher");
    machine->inbegin = true;
    machine->VerifyNewGift();
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(machine->giftDismissable);
    EXPECT_EQ(machine->spawnedGift.Get(), nullptr) << "no claw without gifts";
    ASSERT_FALSE(empty.fetches().empty());
    EXPECT_EQ(empty.fetches().front().second, GiftsManager::kGiftsAdTag);

    // Activates a second mediator in place of the first, so the reference named empty must not be
    // used after this.
    SetUpAds();
    machine->VerifyNewGift();
    EXPECT_TRUE(ButtonShown());
}

TEST_F(GiftMachineAdTest, AWatchedVideoGivesThreeGiftsAndTheClawBringsOne) {
    platform::LocalAdMediation& ads = SetUpAds();
    machine->inbegin = true;
    machine->VerifyNewGift();
    ASSERT_TRUE(ButtonShown());
    ads.Update(0.0f);  // the video placement arrives too
    machine->MoreGiftsAdButton();
    EXPECT_FALSE(machine->giftDismissable) << "the panel stays while the ad plays";
    // 1.5 seconds cover the 1-second ad. The ad clock alone moves here, not the scene, so the
    // delay before the claw has not run and no gift is there yet.
    for (float t = 0.0f; t < 1.5f; t += kFrame) {
        ads.Update(kFrame);
    }
    EXPECT_TRUE(machine->giftDismissable);
    platform::Economy::Update();
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(machine->spawnedGift.Get(), nullptr);
    RunRealSeconds(GiftsManager::kAfterAdDelay + 0.1f);
    EXPECT_NE(Gift(), nullptr);
}

TEST_F(GiftMachineAdTest, AVideoThatNeverAnswersDoesNotLockThePanel) {
    platform::ScopedLogCapture log;
    platform::LocalAdMediation& ads = SetUpAds();
    machine->inbegin = true;
    machine->VerifyNewGift();
    ads.Update(0.0f);
    machine->MoreGiftsAdButton();
    // Makes sure the ad has really begun; without it the wait below would test a video that was
    // not shown.
    ASSERT_TRUE(ads.CurrentAd().has_value()) << "the video is playing";
    // The service goes away mid-ad: its states are dropped and the bridge never answers.
    platform::AdMediation::Shutdown();
    RunRealSeconds(GiftsManager::kAdAnswerSeconds - 1.0f);
    EXPECT_FALSE(machine->giftDismissable);
    // The first run ends 1 second before the limit and this one 1 second past it, so the panel is
    // freed by the timeout and not earlier.
    RunRealSeconds(2.0f);
    EXPECT_TRUE(machine->giftDismissable);
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 0);
    EXPECT_TRUE(log.Contains("never answered"));
}

TEST_F(GiftMachineAdTest, AFailedVideoGivesNothingAndFreesThePanel) {
    SetUpAds();
    machine->inbegin = true;
    machine->MoreGiftsAdButton();  // no video placement fetched yet: the bridge answers failure at once
    // No tick comes before this check, so the failure has to free the panel within the call
    // itself.
    EXPECT_TRUE(machine->giftDismissable);
    platform::Economy::Update();
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), 0);
}

}  // namespace
