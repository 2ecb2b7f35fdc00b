/*
 * Runs the game's shop: items come from a catalogue index, balances, upgrades and equipment are
 * kept in a ledger, and purchases are paid in virtual currency or through billing. An operation
 * gathers its ledger writes and events in a Change; Commit saves the writes and moves the events
 * to the queue in State. Update pumps billing, whose handlers add to the same queue, and then
 * delivers what is queued, so listeners hear of a change after it was saved. Operations on items
 * and billing throw unless Initialize has run.
 */
#include "platform/services/Economy.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/services/EconomyFrameSystem.hpp"
#include "platform/services/EconomyIndex.hpp"
#include "platform/services/EconomyLedger.hpp"
#include "platform/services/SandboxBilling.hpp"

namespace platform {

namespace {

using EventQueue = std::vector<std::function<void()>>;

// Everything that lives from Initialize to Shutdown. Members are destroyed in reverse order, so
// the queue and billing, which refer to the items and to this state, go before the ledger and the
// index.
struct State {
    State(EconomyCatalogue catalogue, const std::filesystem::path& storePath, std::unique_ptr<Billing> store)
        : index(std::move(catalogue)), ledger(storePath), billing(std::move(store)) {}

    EconomyIndex index;
    EconomyLedger ledger;
    std::unique_ptr<Billing> billing;
    EventQueue queue;
};

// Null before Initialize and after Shutdown.
std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state;
    return state;
}

// Bumped by Initialize and Shutdown, so a pump notices that a handler replaced the state under it.
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

// Guards the public operations; the name goes into the message. The reference holds until
// Shutdown.
State& Require(const char* operation) {
    if (!Current()) {
        throw std::logic_error(std::string("Economy::") + operation + " called before Economy::Initialize");
    }
    return *Current();
}

// Queued events keep pointers to the items found here, so the index must not move its items while
// the economy is running.
const VirtualItem& ItemOf(const State& state, const std::string& itemId) {
    const VirtualItem* item = state.index.Find(itemId);
    if (item == nullptr) {
        throw VirtualItemNotFoundException("item id", itemId);
    }
    return *item;
}

// Taking 8 from a balance of 5 gives -3, which becomes 0; a sum above INT_MAX stays at INT_MAX.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

// A lifetime good counts at most once: a stored 3 reads as 1.
int StoredBalance(const State& state, const VirtualItem& item) {
    const int balance = state.ledger.Balance(item.itemId);
    return item.IsLifetime() ? std::min(balance, 1) : balance;
}

/// One operation: the ledger's pending writes and the events they raise. Both are kept only when Commit
/// succeeds; leaving the scope otherwise (an exception) drops them.
class Change {
  public:
    // The pending writes sit in the shared ledger, not here, so only one Change may be open at a
    // time: the end of an inner one would discard the writes of the outer one.
    explicit Change(State& state) : state_(state) {}
    ~Change() { state_.ledger.Discard(); }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    State& state() { return state_; }
    EconomyLedger& ledger() { return state_.ledger; }
    void Raise(std::function<void()> event) { events_.push_back(std::move(event)); }

    // A failed save is logged and not thrown, so the caller returns normally; the events die with
    // this object and the destructor drops the writes. Exceptions other than std::runtime_error
    // pass through.
    void Commit(const std::string& what) {
        try {
            state_.ledger.Commit();
        } catch (const std::runtime_error& error) {
            Log::Error("Economy: {} could not be saved and did not happen: {}", what, error.what());
            return;
        }
        // Appended in the order they were raised, behind events of earlier operations.
        std::move(events_.begin(), events_.end(), std::back_inserter(state_.queue));
    }

  private:
    State& state_;
    EventQueue events_;
};

// Setting the balance it already has writes nothing and raises nothing.
void SetBalance(Change& change, const VirtualItem& item, int balance) {
    const int old = change.ledger().Balance(item.itemId);
    if (old == balance) {
        return;
    }
    change.ledger().SetBalance(item.itemId, balance);
    // Signed: going from 100 to 70 reports 70 and -30. Both numbers are captured now, so a
    // listener gets the values of this change even if the balance has moved on by the time of
    // delivery.
    const int added = balance - old;
    const VirtualItem* changed = &item;
    if (item.kind == VirtualItemKind::Currency) {
        change.Raise([changed, balance, added] {
            Economy::currencyBalanceChanged().Invoke(*changed, balance, added);
        });
    } else {
        change.Raise(
            [changed, balance, added] { Economy::goodBalanceChanged().Invoke(*changed, balance, added); });
    }
}

// A null level means no upgrade and is stored as an empty id. Choosing the level that is already
// current does nothing.
void SetUpgrade(Change& change, const VirtualItem& good, const VirtualItem* level) {
    const std::string levelId = level != nullptr ? level->itemId : std::string();
    if (change.ledger().CurrentUpgrade(good.itemId) == levelId) {
        return;
    }
    change.ledger().SetCurrentUpgrade(good.itemId, levelId);
    const VirtualItem* upgraded = &good;
    change.Raise([upgraded, level] { Economy::goodUpgrade().Invoke(*upgraded, level); });
}

// Raises an event only on a real change, so callers may unequip goods without checking them first.
void SetEquipped(Change& change, const VirtualItem& good, bool equipped) {
    if (change.ledger().IsEquipped(good.itemId) == equipped) {
        return;
    }
    change.ledger().SetEquipped(good.itemId, equipped);
    const VirtualItem* changed = &good;
    if (equipped) {
        change.Raise([changed] { Economy::goodEquipped().Invoke(*changed); });
    } else {
        change.Raise([changed] { Economy::goodUnequipped().Invoke(*changed); });
    }
}

// Packs are never stored themselves: they are opened and their content is given, so 2 packs of 500
// coins add 1000 coins. Amounts are long long so that such products can pass the int range before
// ClampToInt limits the sum. Zero or less does nothing.
void Give(Change& change, const VirtualItem& item, long long amount) {
    if (amount <= 0) {
        return;
    }
    const State& state = change.state();
    switch (item.kind) {
        case VirtualItemKind::Currency:
        case VirtualItemKind::SingleUseGood:
            SetBalance(change, item, ClampToInt(change.ledger().Balance(item.itemId) + amount));
            break;
        case VirtualItemKind::CurrencyPack:
            Give(change, ItemOf(state, item.currencyItemId), amount * item.currencyAmount);
            break;
        case VirtualItemKind::SingleUsePack:
            Give(change, ItemOf(state, item.goodItemId), amount * item.goodAmount);
            break;
        case VirtualItemKind::LifetimeGood:
        case VirtualItemKind::EquippableGood:
            // Any positive amount gives exactly one, since these goods are either owned or not.
            SetBalance(change, item, 1);
            break;
        case VirtualItemKind::UpgradeLevel:
            // Sets the level directly; the order of the chain is checked by BuyWithCurrency, not
            // here.
            SetUpgrade(change, ItemOf(state, item.goodItemId), &item);
            break;
    }
}

// The reverse of Give, opening packs in the same way: taking 2 packs of 3 goods takes 6. Taking
// more than is held is no error and leaves 0.
void Take(Change& change, const VirtualItem& item, long long amount) {
    if (amount <= 0) {
        return;
    }
    const State& state = change.state();
    switch (item.kind) {
        case VirtualItemKind::Currency:
        case VirtualItemKind::SingleUseGood:
            SetBalance(change, item, ClampToInt(change.ledger().Balance(item.itemId) - amount));
            break;
        case VirtualItemKind::CurrencyPack:
            Take(change, ItemOf(state, item.currencyItemId), amount * item.currencyAmount);
            break;
        case VirtualItemKind::SingleUsePack:
            Take(change, ItemOf(state, item.goodItemId), amount * item.goodAmount);
            break;
        case VirtualItemKind::LifetimeGood:
        case VirtualItemKind::EquippableGood:
            SetBalance(change, item, 0);
            // A good that is no longer owned must not stay equipped.
            SetEquipped(change, item, false);
            break;
        case VirtualItemKind::UpgradeLevel: {
            const VirtualItem& good = ItemOf(state, item.goodItemId);
            // Only the current level can be taken, because the ledger keeps one level per good:
            // removing a lower one would leave a gap it cannot express.
            if (change.ledger().CurrentUpgrade(good.itemId) != item.itemId) {
                Log::Warning("Economy: '{}' is not the current upgrade of '{}' and is not taken", item.itemId,
                             good.itemId);
                break;
            }
            // Steps back one level: taking level 3 leaves level 2, and taking the first leaves
            // none.
            SetUpgrade(change, good,
                       item.previousItemId.empty() ? nullptr : &ItemOf(state, item.previousItemId));
            break;
        }
    }
}

// The level a purchase of the good's chain must be: the first when none is owned. Null at the last level.
const VirtualItem* NextUpgrade(const State& state, const VirtualItem& good) {
    const std::string current = state.ledger.CurrentUpgrade(good.itemId);
    if (current.empty()) {
        return state.index.FirstUpgrade(good.itemId);
    }
    // ItemOf throws for a level the catalogue does not hold; Reconcile has cleared such ids at the
    // start.
    const VirtualItem& level = ItemOf(state, current);
    return level.nextItemId.empty() ? nullptr : &ItemOf(state, level.nextItemId);
}

// Makes all its checks before it opens a Change, so a refused purchase leaves the ledger
// untouched. Payment and goods are then committed together: neither is saved without the other.
// Listeners hear of the currency first, then of the goods, then of the purchase.
void BuyWithCurrency(State& state, const VirtualItem& item, const std::string& payload) {
    // Buying an owned good again is a warning, not an exception, and costs nothing.
    if (item.IsLifetime() && StoredBalance(state, item) >= 1) {
        Log::Warning("Economy: '{}' is owned already and is not bought again", item.itemId);
        return;
    }
    if (item.kind == VirtualItemKind::UpgradeLevel) {
        const VirtualItem* next = NextUpgrade(state, ItemOf(state, item.goodItemId));
        if (next == nullptr) {
            throw UpgradeLimitException(item.goodItemId);
        }
        // Comparing addresses is enough, because both pointers lead to the index's own items.
        if (next != &item) {
            throw std::logic_error("Economy: '" + item.itemId + "' is not the next upgrade level of '" +
                                   item.goodItemId + "'");
        }
    }
    const VirtualItem& currency = ItemOf(state, item.purchase.currencyItemId);
    const int balance = state.ledger.Balance(currency.itemId);
    // The exact price is enough: 100 coins buy an item for 100 and leave 0.
    if (balance < item.purchase.amount) {
        throw InsufficientFundsException(item.itemId);
    }
    Change change(state);
    SetBalance(change, currency, balance - item.purchase.amount);
    Give(change, item, 1);
    const VirtualItem* bought = &item;
    change.Raise([bought, payload] { Economy::itemPurchased().Invoke(*bought, payload); });
    change.Commit("buying '" + item.itemId + "'");
}

// Called by billing from within its Update. The item is looked up first because a failed purchase
// also names it to the listeners; a product the catalogue does not hold is only logged.
void MarketPurchaseFinished(State& state, const Billing::PurchaseResult& result) {
    const VirtualItem* item = state.index.FindByProductId(result.productId);
    switch (result.state) {
        case Billing::PurchaseState::Purchased:
            break;
        case Billing::PurchaseState::Cancelled:
        case Billing::PurchaseState::Failed: {
            // Only the product and the store's reason: receipts and payloads stay out of the log.
            const bool cancelled = result.state == Billing::PurchaseState::Cancelled;
            if (cancelled) {
                Log::Info("Economy: the purchase of '{}' was cancelled", result.productId);
            } else {
                Log::Warning("Economy: the purchase of '{}' failed: {}", result.productId, result.error);
            }
            if (item != nullptr) {
                // Queued directly without a Change, as nothing in the ledger is touched. The
                // payload is copied because the result is only lent for this call, while the event
                // runs later.
                state.queue.push_back([item, payload = result.payload, cancelled] {
                    Economy::marketPurchaseFailed().Invoke(*item, payload, cancelled);
                });
            }
            return;
        }
    }
    if (item == nullptr) {
        Log::Error("Economy: billing sold the product '{}', which the catalogue does not hold",
                   result.productId);
        return;
    }
    Change change(state);
    // Raised before Give, so listeners get the store's receipt fields ahead of the balance change
    // and of itemPurchased.
    change.Raise([item, payload = result.payload, extras = result.extras] {
        Economy::marketPurchase().Invoke(*item, payload, extras);
    });
    Give(change, *item, 1);
    change.Raise([item, payload = result.payload] { Economy::itemPurchased().Invoke(*item, payload); });
    change.Commit("the market purchase of '" + item->itemId + "'");
}

// An unknown product is skipped with a warning and the remaining entries are still taken. No event
// is raised for new prices.
void MarketItemsRefreshed(State& state, const std::vector<Billing::MarketItemDetails>& details) {
    for (const Billing::MarketItemDetails& entry : details) {
        if (!state.index.SetMarketDetails(entry.productId, entry.priceText, entry.currencyCode)) {
            Log::Warning("Economy: billing reported the unknown product '{}'", entry.productId);
        }
    }
}

// Makes what an earlier run stored fit this catalogue: the version, upgrade levels that are no longer levels
// of their good, and equipped goods that are gone, not owned, or more than one in a category.
void Reconcile(State& state) {
    EconomyLedger& ledger = state.ledger;
    const std::optional<int> stored = ledger.StoredVersion();
    // On a first run nothing is stored, which differs from any version: the version is written,
    // but no replacement is logged.
    if (stored != state.index.version()) {
        if (stored) {
            Log::Info("Economy: catalogue version {} replaces version {}", state.index.version(), *stored);
        }
        ledger.SetStoredVersion(state.index.version());
    }
    for (const VirtualItem& item : state.index.items()) {
        if (!item.IsGood()) {
            continue;
        }
        const std::string current = ledger.CurrentUpgrade(item.itemId);
        const VirtualItem* level = current.empty() ? nullptr : state.index.Find(current);
        // The stored id may be gone, may now name another kind of item, or may belong to another
        // good; in each case the good falls back to no upgrade.
        if (!current.empty() && (level == nullptr || level->kind != VirtualItemKind::UpgradeLevel ||
                                 level->goodItemId != item.itemId)) {
            ledger.SetCurrentUpgrade(item.itemId, "");
        }
        if (ledger.IsEquipped(item.itemId) &&
            (item.kind != VirtualItemKind::EquippableGood || StoredBalance(state, item) < 1)) {
            ledger.SetEquipped(item.itemId, false);
        }
    }
    // Runs after the loop above, which has unequipped goods that are not owned; otherwise such a
    // good could hold the category's one place and push out an owned one.
    for (const VirtualCategory& category : state.index.categories()) {
        bool seen = false;
        for (const std::string& member : category.itemIds) {
            const VirtualItem& item = ItemOf(state, member);
            if (item.kind != VirtualItemKind::EquippableGood ||
                item.equippingModel != EquippingModel::Category || !ledger.IsEquipped(member)) {
                continue;
            }
            // The first equipped member in catalogue order stays: with B and C equipped out of A,
            // B and C, B is kept and C is unequipped.
            if (seen) {
                ledger.SetEquipped(member, false);
            }
            seen = true;
        }
    }
    // Committed without a Change, so no events are raised and a failed save leaves Initialize as
    // an exception.
    ledger.Commit();
}

}  // namespace

void Economy::Initialize(EconomyCatalogue catalogue, const std::filesystem::path& storePath,
                         std::unique_ptr<Billing> billing) {
    // A running economy is never replaced silently, since callers may still hold references to its
    // items.
    if (Current()) {
        throw std::logic_error("Economy::Initialize called while initialised; call Economy::Shutdown first");
    }
    if (!billing) {
        billing = std::make_unique<SandboxBilling>();
    }
    auto state = std::make_unique<State>(std::move(catalogue), storePath, std::move(billing));
    // Done before the state is published: if this throws, the local pointer frees the state and
    // the economy stays uninitialised.
    Reconcile(*state);
    // The handlers can keep this raw pointer because moving the unique_ptr into Current() does not
    // move the State, and billing, which holds them, belongs to that State.
    State* raw = state.get();
    state->billing->SetHandlers({
        [raw](const std::vector<Billing::MarketItemDetails>& details) {
            MarketItemsRefreshed(*raw, details);
        },
        [raw](const Billing::PurchaseResult& result) { MarketPurchaseFinished(*raw, result); },
    });
    // Queued rather than invoked, so listeners added between Initialize and the first Update still
    // hear it.
    state->queue.push_back([] { Economy::storeInitialized().Invoke(); });
    Current() = std::move(state);
    ++Generation();
    // Shutdown does not remove the frame system, so it may still be there from an earlier run and
    // must not be added twice.
    if (SceneManager::GetSystem<EconomyFrameSystem>() == nullptr) {
        SceneManager::AddSystem(std::make_unique<EconomyFrameSystem>());
    }
}

void Economy::Initialize(const EconomyCatalogueSource& source, const std::filesystem::path& storePath,
                         std::unique_ptr<Billing> billing) {
    Initialize(EconomyCatalogue::From(source), storePath, std::move(billing));
}

bool Economy::IsInitialized() {
    return Current() != nullptr;
}

// Drops undelivered events and ends the life of every item, category and billing reference handed
// out. Does no harm when nothing is initialised.
void Economy::Shutdown() {
    // Tells an Update that is delivering events to stop before it touches the old state again.
    ++Generation();
    Current().reset();
}

// The pump. Billing goes first, so purchases it reports now are delivered in this same call. An
// exception from a listener reaches the caller, but the events behind it are kept.
void Economy::Update() {
    if (!Current()) {
        return;
    }
    State& state = *Current();
    state.billing->Update();
    const std::uint64_t generation = Generation();
    // Events raised by the handlers below wait for the next pump.
    EventQueue events = std::exchange(state.queue, {});
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (Generation() != generation) {
            return;  // a handler shut the economy down: the rest refer to its items
        }
        try {
            events[i]();
        } catch (...) {
            // With events A, B and C, where B raises D and then throws, the queue becomes C, D; B
            // is not repeated. After a Shutdown the state reference is dead and must not be used.
            if (Generation() == generation) {
                // Keep the undelivered ones, ahead of those raised since.
                EventQueue rest(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                                std::make_move_iterator(events.end()));
                std::move(state.queue.begin(), state.queue.end(), std::back_inserter(rest));
                state.queue = std::move(rest);
            }
            throw;
        }
    }
}

// What counts as a balance depends on the kind: a pack is always 0, because its content is
// credited instead, and a lifetime good is 0 or 1.
int Economy::GetItemBalance(const std::string& itemId) {
    const State& state = Require("GetItemBalance");
    const VirtualItem& item = ItemOf(state, itemId);
    switch (item.kind) {
        case VirtualItemKind::CurrencyPack:
            return 0;
        case VirtualItemKind::UpgradeLevel: {
            // Levels up to the current one count as owned: with position 2 reached, positions 1
            // and 2 give 1 and position 3 gives 0.
            const int reached = state.index.LevelPosition(state.ledger.CurrentUpgrade(item.goodItemId));
            return state.index.LevelPosition(itemId) <= reached ? 1 : 0;
        }
        default:
            return StoredBalance(state, item);
    }
}

const VirtualItem& Economy::GetItemByItemId(const std::string& itemId) {
    return ItemOf(Require("GetItemByItemId"), itemId);
}

// Throws for an unknown product id instead of returning null, as GetItemByItemId does for item
// ids.
const VirtualItem& Economy::GetPurchasableItemWithProductId(const std::string& productId) {
    const VirtualItem* item = Require("GetPurchasableItemWithProductId").index.FindByProductId(productId);
    if (item == nullptr) {
        throw VirtualItemNotFoundException("product id", productId);
    }
    return *item;
}

const VirtualCategory& Economy::GetCategoryForVirtualGood(const std::string& itemId) {
    const State& state = Require("GetCategoryForVirtualGood");
    // Called only for its check, so an unknown item id is reported as such and not as a missing
    // category.
    ItemOf(state, itemId);
    const VirtualCategory* category = state.index.CategoryOf(itemId);
    if (category == nullptr) {
        throw VirtualItemNotFoundException("a category for the item id", itemId);
    }
    return *category;
}

const VirtualItem* Economy::GetFirstUpgradeForVirtualGood(const std::string& goodId) {
    const State& state = Require("GetFirstUpgradeForVirtualGood");
    // An unknown id throws here, so a null result means that the good exists but has no levels.
    ItemOf(state, goodId);
    return state.index.FirstUpgrade(goodId);
}

// Empty when the good has no upgrade.
std::string Economy::GetCurrentUpgrade(const std::string& goodId) {
    const State& state = Require("GetCurrentUpgrade");
    ItemOf(state, goodId);
    return state.ledger.CurrentUpgrade(goodId);
}

int Economy::GetGoodUpgradeLevel(const std::string& goodId) {
    const State& state = Require("GetGoodUpgradeLevel");
    ItemOf(state, goodId);
    return state.index.LevelPosition(state.ledger.CurrentUpgrade(goodId));
}

// Throws for an unknown id; false means a known item that is not equipped.
bool Economy::IsVirtualGoodEquipped(const std::string& itemId) {
    const State& state = Require("IsVirtualGoodEquipped");
    ItemOf(state, itemId);
    return state.ledger.IsEquipped(itemId);
}

// Looks at the price only, not at whether the item is owned already or is the next level, so
// BuyItem can still refuse. Market items are always affordable because the store takes the
// payment.
bool Economy::CanAfford(const std::string& itemId) {
    const State& state = Require("CanAfford");
    const Purchase& purchase = ItemOf(state, itemId).purchase;
    switch (purchase.type) {
        case PurchaseType::Market:
            return true;
        case PurchaseType::Virtual:
            return state.ledger.Balance(purchase.currencyItemId) >= purchase.amount;
        case PurchaseType::None:
            break;
    }
    return false;
}

// A virtual price is the bare number without its currency; an item that is not for sale gives an
// empty text.
std::string Economy::PriceText(const std::string& itemId) {
    const Purchase& purchase = ItemOf(Require("PriceText"), itemId).purchase;
    switch (purchase.type) {
        case PurchaseType::Market:
            return purchase.marketPriceText;
        case PurchaseType::Virtual:
            return std::to_string(purchase.amount);
        case PurchaseType::None:
            break;
    }
    return {};
}

// A virtual purchase is settled before this returns, with its events following at a pump. A market
// purchase is only started here: its result comes through MarketPurchaseFinished. In both cases
// the payload is handed back with the events.
void Economy::BuyItem(const std::string& itemId, const std::string& payload) {
    State& state = Require("BuyItem");
    const VirtualItem& item = ItemOf(state, itemId);
    switch (item.purchase.type) {
        case PurchaseType::Virtual:
            BuyWithCurrency(state, item, payload);
            return;
        case PurchaseType::Market:
            Log::Info("Economy: buying '{}' through billing", item.purchase.productId);
            state.billing->Purchase(item.purchase.productId, payload);
            return;
        case PurchaseType::None:
            break;
    }
    throw std::logic_error("Economy: '" + itemId + "' is not for sale");
}

// Zero is allowed and changes nothing; a negative amount throws, so that giving can never take.
void Economy::GiveItem(const std::string& itemId, int amount) {
    State& state = Require("GiveItem");
    const VirtualItem& item = ItemOf(state, itemId);
    if (amount < 0) {
        throw std::logic_error("Economy::GiveItem: negative amount for '" + itemId + "'");
    }
    Change change(state);
    Give(change, item, amount);
    change.Commit("giving '" + itemId + "'");
}

// The amount is not checked against the balance, which simply stops at 0.
void Economy::TakeItem(const std::string& itemId, int amount) {
    State& state = Require("TakeItem");
    const VirtualItem& item = ItemOf(state, itemId);
    if (amount < 0) {
        throw std::logic_error("Economy::TakeItem: negative amount for '" + itemId + "'");
    }
    Change change(state);
    Take(change, item, amount);
    change.Commit("taking '" + itemId + "'");
}

// Equips an owned good. In the Category model the other members are unequipped in the same Change,
// so no state with two of them equipped is saved.
void Economy::EquipVirtualGood(const std::string& itemId) {
    State& state = Require("EquipVirtualGood");
    const VirtualItem& item = ItemOf(state, itemId);
    if (item.kind != VirtualItemKind::EquippableGood) {
        throw std::logic_error("Economy: '" + itemId + "' cannot be equipped");
    }
    if (StoredBalance(state, item) < 1) {
        throw NotEnoughGoodsException(itemId);
    }
    Change change(state);
    // Skipped when the good is equipped already. The others come first, so listeners hear
    // goodUnequipped before goodEquipped.
    if (!state.ledger.IsEquipped(itemId) && item.equippingModel == EquippingModel::Category) {
        if (const VirtualCategory* category = state.index.CategoryOf(itemId)) {
            for (const std::string& member : category->itemIds) {
                if (member != itemId) {
                    SetEquipped(change, ItemOf(state, member), false);
                }
            }
        }
    }
    SetEquipped(change, item, true);
    change.Commit("equipping '" + itemId + "'");
}

// Needs no ownership check, and does nothing for a good that is not equipped.
void Economy::UnEquipVirtualGood(const std::string& itemId) {
    State& state = Require("UnEquipVirtualGood");
    const VirtualItem& item = ItemOf(state, itemId);
    if (item.kind != VirtualItemKind::EquippableGood) {
        throw std::logic_error("Economy: '" + itemId + "' cannot be unequipped");
    }
    Change change(state);
    SetEquipped(change, item, false);
    change.Commit("unequipping '" + itemId + "'");
}

void Economy::UpgradeGood(const std::string& goodId) {
    State& state = Require("UpgradeGood");
    const VirtualItem& good = ItemOf(state, goodId);
    // NextUpgrade returns null both for a good without levels and for one at its last level; this
    // check tells the two apart.
    if (state.index.FirstUpgrade(goodId) == nullptr) {
        throw std::logic_error("Economy: '" + goodId + "' has no upgrade levels");
    }
    const VirtualItem* next = NextUpgrade(state, good);
    if (next == nullptr) {
        throw UpgradeLimitException(goodId);
    }
    // Goes through BuyItem, so the level is paid for in its own way, with currency or through the
    // store.
    BuyItem(next->itemId, "");
}

// Clears the whole chain at once, whatever the level, and gives no currency back.
void Economy::RemoveUpgrades(const std::string& goodId) {
    State& state = Require("RemoveUpgrades");
    const VirtualItem& good = ItemOf(state, goodId);
    Change change(state);
    SetUpgrade(change, good, nullptr);
    change.Commit("removing the upgrades of '" + goodId + "'");
}

// Starts the service before asking for prices, as requests are answered only while it runs. The
// answers arrive at a later Update through MarketItemsRefreshed.
void Economy::StartBillingService() {
    State& state = Require("StartBillingService");
    state.billing->StartBillingService();
    std::vector<Billing::Product> products;
    for (const VirtualItem& item : state.index.items()) {
        if (item.purchase.IsMarket()) {
            products.push_back({item.purchase.productId, item.purchase.price});
        }
    }
    state.billing->RefreshMarketItemsDetails(products);
}

void Economy::StopBillingService() {
    Require("StopBillingService").billing->StopBillingService();
}

// The economy keeps ownership: the reference ends with Shutdown.
Billing& Economy::GetBilling() {
    return *Require("GetBilling").billing;
}

// This event and those below are function statics outside State, so listeners can be added before
// Initialize and stay attached through Shutdown and a new start.
Event<>& Economy::storeInitialized() {
    static Event<> event;
    return event;
}

// Passes the item, the new balance and the signed change.
Event<const VirtualItem&, int, int>& Economy::currencyBalanceChanged() {
    static Event<const VirtualItem&, int, int> event;
    return event;
}

Event<const VirtualItem&, int, int>& Economy::goodBalanceChanged() {
    static Event<const VirtualItem&, int, int> event;
    return event;
}

// Raised for purchases with currency and through the store, but not for GiveItem.
Event<const VirtualItem&, const std::string&>& Economy::itemPurchased() {
    static Event<const VirtualItem&, const std::string&> event;
    return event;
}

Event<const VirtualItem&, const std::string&, const std::map<std::string, std::string>&>&
Economy::marketPurchase() {
    static Event<const VirtualItem&, const std::string&, const std::map<std::string, std::string>&> event;
    return event;
}

// The flag is true when the purchase was cancelled and false when it failed.
Event<const VirtualItem&, const std::string&, bool>& Economy::marketPurchaseFailed() {
    static Event<const VirtualItem&, const std::string&, bool> event;
    return event;
}

// The level is null when the good is left without an upgrade.
Event<const VirtualItem&, const VirtualItem*>& Economy::goodUpgrade() {
    static Event<const VirtualItem&, const VirtualItem*> event;
    return event;
}

Event<const VirtualItem&>& Economy::goodEquipped() {
    static Event<const VirtualItem&> event;
    return event;
}

// Also raised when another good of the category takes the place, or when an equipped good is taken
// away.
Event<const VirtualItem&>& Economy::goodUnequipped() {
    static Event<const VirtualItem&> event;
    return event;
}

}  // namespace platform
