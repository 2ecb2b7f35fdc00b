/*
 * Sets up a real economy for tests and records what it reports. The fixture opens the static
 * Economy on a store file in a temporary folder with sandbox billing, pumps it once, and discards
 * what was logged, so a test reads just the events it caused. The event log subscribes when the
 * fixture is constructed, ahead of SetUp, and stays subscribed across a restart. A restart reuses
 * the same store path, which is how a test checks what survives on disk.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Economy.hpp"
#include "platform/services/SandboxBilling.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform::testing {

// A small catalogue with one of every kind the game uses.
inline EconomyCatalogue TestCatalogue(int version = 1) {
    EconomyCatalogue catalogue;
    catalogue.version = version;
    catalogue.currencies = {
        VirtualItem::Currency("Coin", "Coin currency", "COIN"),
        VirtualItem::Currency("Gem", "Gem currency", "GEM"),
    };
    // The second and third arguments of an upgrade level name its neighbours: SHIELD_LVL_2 points
    // on to SHIELD_LVL_3 and back to SHIELD_LVL_1. Adding or removing a level therefore means
    // editing the levels beside it too. Climbing the whole chain costs 100 COIN, 200 COIN and 3
    // GEM.
    catalogue.goods = {
        VirtualItem::SingleUseGood("Potion", "Heals", "POTION", Purchase::Virtual("COIN", 20)),
        VirtualItem::SingleUsePack("POTION", 10, "Potion pack", R"(["potion_pack","Icons/potions"])",
                                   "POTION_PACK", Purchase::Market("test_potion_pack", 0.99)),
        VirtualItem::SingleUseGood("Shield", R"({"baseDuration":4})", "SHIELD",
                                   Purchase::Virtual("COIN", 10)),
        VirtualItem::UpgradeLevel("SHIELD", "SHIELD_LVL_2", "", "Shield", "", "SHIELD_LVL_1",
                                  Purchase::Virtual("COIN", 100)),
        VirtualItem::UpgradeLevel("SHIELD", "SHIELD_LVL_3", "SHIELD_LVL_1", "Shield", "", "SHIELD_LVL_2",
                                  Purchase::Virtual("COIN", 200)),
        VirtualItem::UpgradeLevel("SHIELD", "", "SHIELD_LVL_2", "Shield", "", "SHIELD_LVL_3",
                                  Purchase::Virtual("GEM", 3)),
        VirtualItem::EquippableGood(EquippingModel::Category, "Red hat", R"({"Type":"Head"})", "HAT_RED",
                                    Purchase::Virtual("COIN", 50)),
        VirtualItem::EquippableGood(EquippingModel::Category, "Blue hat", R"({"Type":"Head"})", "HAT_BLUE",
                                    Purchase::Virtual("GEM", 2)),
    };
    // COIN_SACK is priced in one currency and filled with another, 5 GEM against 500 COIN, so
    // buying it involves two balances.
    catalogue.currencyPacks = {
        VirtualItem::CurrencyPack("Coin sack", "", "COIN_SACK", 500, "COIN", Purchase::Virtual("GEM", 5)),
        VirtualItem::CurrencyPack("Gem chest", "", "GEM_CHEST", 20, "GEM",
                                  Purchase::Market("test_gem_chest", 2.99)),
    };
    // Both hats use the Category equipping model, so they need to stay listed together here for
    // tests that swap one for the other.
    catalogue.categories = {
        {"Powers", {"SHIELD"}},
        {"Hats", {"HAT_RED", "HAT_BLUE"}},
        {"Packs", {"GEM_CHEST", "POTION_PACK", "COIN_SACK"}},
    };
    return catalogue;
}

// Every economy event as one line, in delivery order.
class EventLog {
  public:
    // Each handler captures this, so a subscribed log must stay at one address; copying or moving
    // it would leave handlers writing to the old object.
    EventLog() {
        tokens_.push_back(Economy::storeInitialized().Subscribe([this] { lines.push_back("ready"); }));
        // The new balance comes before the change: adding 20 to 5 gems logs "currency GEM 25 20".
        tokens_.push_back(Economy::currencyBalanceChanged().Subscribe(
            [this](const VirtualItem& item, int balance, int added) {
                lines.push_back("currency " + item.itemId + " " + std::to_string(balance) + " " +
                                std::to_string(added));
            }));
        tokens_.push_back(
            Economy::goodBalanceChanged().Subscribe([this](const VirtualItem& item, int balance, int added) {
                lines.push_back("good " + item.itemId + " " + std::to_string(balance) + " " +
                                std::to_string(added));
            }));
        // The quotes keep an empty payload visible in the line, as ''.
        tokens_.push_back(
            Economy::itemPurchased().Subscribe([this](const VirtualItem& item, const std::string& payload) {
                lines.push_back("purchased " + item.itemId + " '" + payload + "'");
            }));
        tokens_.push_back(
            Economy::marketPurchase().Subscribe([this](const VirtualItem& item, const std::string& payload,
                                                       const std::map<std::string, std::string>&) {
                lines.push_back("market " + item.itemId + " '" + payload + "'");
            }));
        // The level may be null, which is logged as "none" and not dereferenced.
        tokens_.push_back(
            Economy::goodUpgrade().Subscribe([this](const VirtualItem& good, const VirtualItem* level) {
                lines.push_back("upgrade " + good.itemId + " " + (level != nullptr ? level->itemId : "none"));
            }));
        tokens_.push_back(Economy::goodEquipped().Subscribe(
            [this](const VirtualItem& item) { lines.push_back("equipped " + item.itemId); }));
        tokens_.push_back(Economy::goodUnequipped().Subscribe(
            [this](const VirtualItem& item) { lines.push_back("unequipped " + item.itemId); }));
    }

    // The lines delivered so far, emptied.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

  private:
    // Declared after lines, so the tokens are destroyed first, while the vector their handlers
    // write to still exists.
    std::vector<Subscription> tokens_;
};

// A fresh folder for an economy's store file, removed with everything in it at the end.
class EconomyFolder : public TempFolder {
  public:
    // The base class is constructed before this member, so Path() can already be called here.
    const std::filesystem::path path = Path();
};

// A fresh data folder and an initialised economy over the test catalogue, store-ready already delivered.
class EconomyTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(TestCatalogue()); }
    // Runs before the fixture's members are destroyed, so the economy shuts down while its folder
    // and the event log still exist.
    void TearDown() override { Economy::Shutdown(); }

    std::filesystem::path StorePath() const { return folder / "economy.sqlite"; }

    // The raw billing pointer is taken before ownership moves into the economy. Update delivers
    // the pending store-ready event, and Take then throws away everything logged up to that point,
    // including lines a test had not yet read before a restart.
    void Start(EconomyCatalogue catalogue) {
        auto store = std::make_unique<SandboxBilling>();
        billing = store.get();
        Economy::Initialize(std::move(catalogue), StorePath(), std::move(store));
        Economy::Update();
        events.Take();
    }

    // As a new process would: the store is closed and opened again.
    void Restart(EconomyCatalogue catalogue = TestCatalogue()) {
        Economy::Shutdown();
        Start(std::move(catalogue));
    }

    // Order matters: folder is initialised from temp, so temp must be declared first, and it is
    // then also destroyed last.
    EconomyFolder temp;
    const std::filesystem::path folder = temp.path;
    // Not owned. It is replaced on every Start, so a copy kept from before a Restart must not be
    // used.
    SandboxBilling* billing = nullptr;
    EventLog events;
};

}  // namespace platform::testing
