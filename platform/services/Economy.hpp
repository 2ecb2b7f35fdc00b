#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Event.hpp"
#include "platform/services/Billing.hpp"
#include "platform/services/EconomyCatalogue.hpp"
#include "platform/services/InsufficientFundsException.hpp"
#include "platform/services/NotEnoughGoodsException.hpp"
#include "platform/services/UpgradeLimitException.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"

namespace platform {

/// The virtual economy of the process (a static facade): balances of currencies and goods, upgrade levels,
/// equipped goods, and real-money purchases through a Billing store. It keeps them in its own store file
/// (economy.sqlite, apart from the preferences), writing each operation as one transaction.
///
/// Threading and events: everything runs on the main thread. Operations change balances at once, but their
/// events are queued and delivered in the order they happened at the next pump, Update(), which
/// EconomyFrameSystem calls at the start of every frame (step 1, with the input). So a handler never runs
/// inside the operation that caused it, and events raised by a handler arrive at the pump after. Billing
/// results (prices, market purchases) also arrive at a pump.
///
/// Errors: an unknown id throws VirtualItemNotFoundException, a call before Initialize or one that the
/// item's kind does not allow throws std::logic_error; an unaffordable purchase throws
/// InsufficientFundsException and changes nothing. When the store file fails under an operation, the
/// operation is logged and dropped: nothing changes and no event is raised.
///
/// Items, categories and the billing store returned here belong to the economy and live until Shutdown.
class Economy {
  public:
    /// Checks and copies the catalogue (std::logic_error on a faulty one), opens or creates the store file at
    /// storePath (std::runtime_error when none can be made there), and registers EconomyFrameSystem with
    /// SceneManager when it is not registered yet (it stays, idle while shut down). Billing defaults to a
    /// SandboxBilling. Balances of ids that the catalogue still holds survive a new catalogue
    /// version; a stored upgrade level or equipped good that no longer fits the catalogue is dropped.
    /// storeInitialized is raised at the next pump. Throws std::logic_error when already initialised.
    static void Initialize(EconomyCatalogue catalogue, const std::filesystem::path& storePath,
                           std::unique_ptr<Billing> billing = nullptr);
    static void Initialize(const EconomyCatalogueSource& source, const std::filesystem::path& storePath,
                           std::unique_ptr<Billing> billing = nullptr);
    /// True from Initialize on (queries and operations work at once; storeInitialized comes at the next
    /// pump).
    static bool IsInitialized();
    /// Closes the store and drops undelivered events and the billing store; subscriptions stay.
    /// Safe when not initialised, and from a handler (the events after it are not delivered).
    static void Shutdown();
    /// The pump: lets billing report, then delivers the queued events in order. Does nothing uninitialised.
    static void Update();

    // Queries.
    /// The balance of a currency or good: 0..n, 0 or 1 for lifetime goods; for an upgrade level, 1 when the
    /// good has reached it; always 0 for a currency pack.
    static int GetItemBalance(const std::string& itemId);
    static const VirtualItem& GetItemByItemId(const std::string& itemId);
    /// The item sold on the market under that product id (VirtualItemNotFoundException when none).
    static const VirtualItem& GetPurchasableItemWithProductId(const std::string& productId);
    /// The category that lists the item (VirtualItemNotFoundException when none does).
    static const VirtualCategory& GetCategoryForVirtualGood(const std::string& itemId);
    /// The first level of a good's upgrade chain, or null when it has none.
    static const VirtualItem* GetFirstUpgradeForVirtualGood(const std::string& goodId);
    /// The item id of the good's current upgrade level, empty when none is owned.
    static std::string GetCurrentUpgrade(const std::string& goodId);
    /// The position of the current level in the good's chain: 0 when none is owned, 1 for the first level.
    static int GetGoodUpgradeLevel(const std::string& goodId);
    static bool IsVirtualGoodEquipped(const std::string& itemId);
    /// Virtual price: whether the currency balance covers it; market items: always; unpriced items: never.
    static bool CanAfford(const std::string& itemId);
    /// Virtual price: the amount as a plain decimal integer ("200"); market: the store's price text, empty
    /// until billing has reported it; unpriced items: empty.
    static std::string PriceText(const std::string& itemId);

    // Operations.
    /// Buys one of the item. Virtual price: takes the price and gives the item in one transaction
    /// (currencyBalanceChanged for the price, the gives' events, then itemPurchased); too little currency
    /// throws InsufficientFundsException. An owned lifetime good is not bought again (logged, no charge).
    /// An upgrade level must be the good's next one: UpgradeLimitException when the good is at its last
    /// level, std::logic_error for any other level; nothing is charged either way. Market price: hands the
    /// product to billing with the payload; on success a later pump raises marketPurchase, the gives'
    /// events and itemPurchased; a failed or cancelled one raises marketPurchaseFailed.
    static void BuyItem(const std::string& itemId, const std::string& payload = "");
    /// Gives amount (>= 0, else std::logic_error) of the item: a currency pack gives amount x its currency
    /// amount, a single-use pack amount x its good amount, a lifetime good brings the balance to 1, an
    /// upgrade level becomes the good's current level. 0 changes nothing.
    static void GiveItem(const std::string& itemId, int amount);
    /// Takes amount (>= 0) of the item; balances stop at 0, and the events carry the amount really taken.
    /// A lifetime good taken is unequipped; taking an upgrade level that is current moves the good one
    /// level down (any other level is logged and ignored).
    static void TakeItem(const std::string& itemId, int amount);
    /// Equips an owned equippable good (NotEnoughGoodsException when not owned). With the Category model the
    /// good of its category that was equipped is unequipped first. Equipping an equipped good does nothing.
    static void EquipVirtualGood(const std::string& itemId);
    /// Unequips the good; nothing when it is not equipped.
    static void UnEquipVirtualGood(const std::string& itemId);
    /// Buys the next level of the good's chain (the first when none is owned) as BuyItem does, with an
    /// empty payload. std::logic_error when the good has no chain, UpgradeLimitException when it is at its
    /// last level; nothing is charged either way.
    static void UpgradeGood(const std::string& goodId);
    /// Drops the good's upgrade level back to 0 (no refund); goodUpgrade with a null level.
    static void RemoveUpgrades(const std::string& goodId);

    /// Starts the billing store and asks it for the market price texts (they arrive at a later pump).
    static void StartBillingService();
    static void StopBillingService();
    static Billing& GetBilling();

    // Events, delivered at the pump. Subscriptions may be made before Initialize and outlive Shutdown.
    /// Once after each Initialize.
    static Event<>& storeInitialized();
    /// (currency, new balance, amount added: negative when taken).
    static Event<const VirtualItem&, int, int>& currencyBalanceChanged();
    /// (good, new balance, amount added: negative when taken).
    static Event<const VirtualItem&, int, int>& goodBalanceChanged();
    /// (item bought, payload of the purchase) for virtual and market purchases alike.
    static Event<const VirtualItem&, const std::string&>& itemPurchased();
    /// (item bought, payload, the store's extras: "originalJson", "signature", ...) before the gives.
    static Event<const VirtualItem&, const std::string&, const std::map<std::string, std::string>&>&
    marketPurchase();
    /// (item, payload, true when the player cancelled) for a market purchase that did not go through.
    static Event<const VirtualItem&, const std::string&, bool>& marketPurchaseFailed();
    /// (good, its new current level or null when it has none left).
    static Event<const VirtualItem&, const VirtualItem*>& goodUpgrade();
    static Event<const VirtualItem&>& goodEquipped();
    static Event<const VirtualItem&>& goodUnequipped();
};

}  // namespace platform
