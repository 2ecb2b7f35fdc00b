/*
 * Drives a loaded environment controller through the economy events, its clothes slots and its
 * table of methods callable by name. Each test loads the scene through the shared fixture, then
 * fires an event, dresses a slot or calls a method, and reads the outcome from public fields,
 * subscriber counts or captured log lines. The economy events are static and outlive a scene, so
 * the controller has to give its subscriptions back when it is destroyed. Achievement progress is
 * seen only through the log, which is why captures are opened after loading.
 */
#include "game/core/EnvironmentController.hpp"

#include "platform/engine/Log.hpp"
#include "platform/render/Material.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItem.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class EnvironmentControllerTest : public EnvironmentControllerScene {
  protected:
    // Achievement reports reach the games-service bridge, which logs each one while it is offline.
    static long Reports(const platform::ScopedLogCapture& log) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [](const platform::ScopedLogCapture::Line& l) {
                                 // The match is on message text, so the cases that expect no
                                 // report rely on those expecting one to show that this wording is
                                 // still what gets logged.
                                 return l.text.find("SocialHelper not initialized.") != std::string::npos;
                             });
    }
};

struct BalanceCase {
    const char* name;
    const char* currency;
    // Signed: a negative amount stands for currency taken away, which must not count as progress.
    int amountAdded;
    long reports;
};

class EnvironmentControllerBalanceTest : public EnvironmentControllerTest,
                                         public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(EnvironmentControllerBalanceTest, OnlyDiamondsGainedAdvanceTheDiamondAchievement) {
    const BalanceCase& c = GetParam();
    Load();
    const platform::VirtualItem currency = platform::VirtualItem::Currency("Currency", "", c.currency);
    platform::ScopedLogCapture log;
    // The middle argument stays 10 in every case, so only the currency id and the added amount can
    // change the outcome.
    platform::Economy::currencyBalanceChanged().Invoke(currency, 10, c.amountAdded);
    EXPECT_EQ(Reports(log), c.reports);
}

const BalanceCase kBalances[] = {
    {"DiamondsTaken", "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY", -5, 0},
    {"DiamondsGained", "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY", 1, 1},
    {"NoDiamonds", "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY", 0, 0},
    {"AcornsGained", "ZIBBET_STORE_IDS_ACORN_CURRENCY", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Balances, EnvironmentControllerBalanceTest, ::testing::ValuesIn(kBalances),
                         [](const ::testing::TestParamInfo<BalanceCase>& testInfo) {
                             // The name becomes the test's suffix, so it must be unique within the
                             // table and hold only letters, digits or underscores.
                             return std::string(testInfo.param.name);
                         });

TEST_F(EnvironmentControllerTest, EveryPurchaseAdvancesTheShoppingAchievement) {
    Load();
    // This id matches neither currency used in the balance cases, so the report cannot depend on
    // what was bought.
    const platform::VirtualItem item = platform::VirtualItem::Currency("Anything", "", "ANY");
    platform::ScopedLogCapture log;
    platform::Economy::itemPurchased().Invoke(item, "payload");
    EXPECT_EQ(Reports(log), 1);
}

TEST_F(EnvironmentControllerTest, DestroyedControllerLeavesNoSubscriptionBehind) {
    // Counts are taken before loading and compared by difference, because the static events may
    // already have other subscribers.
    const std::size_t balances = platform::Economy::currencyBalanceChanged().subscriberCount();
    const std::size_t purchases = platform::Economy::itemPurchased().subscriberCount();
    Load();
    EXPECT_EQ(platform::Economy::currencyBalanceChanged().subscriberCount(), balances + 1);
    EXPECT_EQ(platform::Economy::itemPurchased().subscriberCount(), purchases + 1);

    // Dropping the scene destroys the controller with it, and both counts must return to where
    // they started.
    scene.reset();
    EXPECT_EQ(platform::Economy::currencyBalanceChanged().subscriberCount(), balances);
    EXPECT_EQ(platform::Economy::itemPurchased().subscriberCount(), purchases);

    platform::ScopedLogCapture log;
    const platform::VirtualItem diamonds =
        platform::VirtualItem::Currency("Diamonds", "", "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY");
    // The same currency with the same gain yields one report while a controller is alive, so zero
    // here shows that its handler is really gone.
    platform::Economy::currencyBalanceChanged().Invoke(diamonds, 1, 1);
    EXPECT_EQ(Reports(log), 0);
}

TEST_F(EnvironmentControllerTest, ClothesSlotsKeepTheirOwnMaterialAndRegion) {
    EnvironmentController& controller = Load();
    // Pointers to members let one loop run the same checks on every slot while still naming the
    // exact fields each slot must use.
    struct Slot {
        const char* name;
        std::shared_ptr<platform::Material> EnvironmentController::*material;
        std::shared_ptr<platform::AtlasRegion> EnvironmentController::*region;
    };
    // The slot names are not always the field names: "Chest" is kept in the neck fields, and the
    // paw regions spell their last letter in lower case.
    const Slot slots[] = {
        {"Head", &EnvironmentController::CMat_head, &EnvironmentController::At_head},
        {"Eyes", &EnvironmentController::CMat_eyes, &EnvironmentController::At_eyes},
        {"Mouth", &EnvironmentController::CMat_mouth, &EnvironmentController::At_mouth},
        {"Chest", &EnvironmentController::CMat_neck, &EnvironmentController::At_neck},
        {"PawL", &EnvironmentController::CMat_pawL, &EnvironmentController::At_pawl},
        {"PawR", &EnvironmentController::CMat_pawR, &EnvironmentController::At_pawr},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        // Dressing: the cloth's material and the region its sprite was cut from go into the slot.
        controller.activeMaterial = platform::Material::Create("Sprites/Cloth");
        // The region needs a real page of its own, because SetMaterialByType writes the slot's
        // material into that page's rendererObject.
        controller.activeAt = std::make_shared<platform::AtlasRegion>(
            "cloth", std::make_shared<platform::AtlasRegion::Page>(), platform::Rect());
        controller.SaveMaterialAndAtByType(slot.name);
        EXPECT_EQ(controller.*slot.material, controller.activeMaterial);
        EXPECT_EQ(controller.*slot.region, controller.activeAt);

        // With the active material cleared, the lookup can no longer succeed through its fallback,
        // so the result has to come from the slot.
        controller.activeMaterial = nullptr;
        EXPECT_EQ(controller.GetMaterialByType(slot.name), controller.*slot.material);
        controller.SetMaterialByType(slot.name);
        EXPECT_EQ((controller.*slot.region)->page->rendererObject, controller.*slot.material);
    }
    // Every slot kept its own.
    EXPECT_NE(controller.CMat_head, controller.CMat_neck);
    EXPECT_NE(controller.At_pawl, controller.At_pawr);
}

TEST_F(EnvironmentControllerTest, UnknownSlotFallsBackToTheActiveMaterialAndChangesNothing) {
    EnvironmentController& controller = Load();
    controller.activeMaterial = platform::Material::Create("Sprites/Cloth");
    controller.activeAt = std::make_shared<platform::AtlasRegion>("cloth", nullptr, platform::Rect());
    // Matching is case-sensitive: "chest" is unknown although "Chest" is a slot.
    for (const char* name : {"Tail", "", "chest"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(controller.GetMaterialByType(name), controller.activeMaterial);
        controller.SaveMaterialAndAtByType(name);
        controller.SetMaterialByType(name);
    }
    // Calling without a slot name takes the same fallback as an unknown name.
    EXPECT_EQ(controller.GetMaterialByType(), controller.activeMaterial);
    // The slots were never dressed in this test, so a non-null material here would mean that an
    // unknown name had been saved into one of them.
    for (const auto& material : {controller.CMat_head, controller.CMat_eyes, controller.CMat_mouth,
                                 controller.CMat_neck, controller.CMat_pawL, controller.CMat_pawR}) {
        EXPECT_EQ(material, nullptr);
    }
    // A slot with nothing dressed yet has no page to set.
    controller.SetMaterialByType("Head");
    EXPECT_EQ(controller.At_head, nullptr);
}

TEST_F(EnvironmentControllerTest, AnimationEventsReachTheControllerByName) {
    EnvironmentController& controller = LoadAndStart({.mode = "Home"});
    Frame();
    // The call goes through a string, so renaming the method without its registered name would
    // break callers at run time rather than at compile time.
    controller.CallMethod("StartGame");
    EXPECT_TRUE(controller.moveCamera);
    controller.CallMethod("StartHome");
    EXPECT_TRUE(menu->changeTapToPlay);  // the menu's entry arms tap-to-play at its commit
    // These names are only looked up, not called, so the test guards their registration and says
    // nothing about their effects.
    for (const char* name : {"InitStartLine", "InitTutorial", "FreezeGameScene", "iniUnfreezeGameScene",
                             "UnfreezeGameScene", "ModalFreezeScreen", "iniModalUnfreezeScreen",
                             "ModalUnfreezeScreen", "RestoreNormalCullingMask", "PreparePhotobooth"}) {
        EXPECT_TRUE(controller.Methods().Contains(name)) << name;
    }
}

}  // namespace
