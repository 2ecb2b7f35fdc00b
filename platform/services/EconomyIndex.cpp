/*
 * Turns a catalogue into one checked item list with hash lookups by item id, product id, category
 * membership and upgrade chain. The constructor does all the checking: it adds the items, checks
 * their references, walks the chains and then maps the categories, and a fault in any step throws,
 * so no half-checked index can exist. The maps store positions in items_ or categories_ instead of
 * pointers, so neither vector may be reordered or have elements erased afterwards. Lookups then
 * cost one hash search and report a miss as null, 0 or false.
 */
#include "platform/services/EconomyIndex.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

[[noreturn]] void Fault(const std::string& what) {
    throw std::logic_error("Economy catalogue: " + what);
}

}  // namespace

// Each list is checked for kind before its items are moved into items_, because Fault still needs
// the item's id for its message.
EconomyIndex::EconomyIndex(EconomyCatalogue catalogue)
    : version_(catalogue.version), categories_(std::move(catalogue.categories)) {
    items_.reserve(catalogue.currencies.size() + catalogue.goods.size() + catalogue.currencyPacks.size());
    for (VirtualItem& item : catalogue.currencies) {
        if (item.kind != VirtualItemKind::Currency) {
            Fault("'" + item.itemId + "' is listed with the currencies but is not one");
        }
        Add(std::move(item));
    }
    for (VirtualItem& item : catalogue.goods) {
        if (!item.IsGood()) {
            Fault("'" + item.itemId + "' is listed with the goods but is not one");
        }
        Add(std::move(item));
    }
    for (VirtualItem& item : catalogue.currencyPacks) {
        if (item.kind != VirtualItemKind::CurrencyPack) {
            Fault("'" + item.itemId + "' is listed with the currency packs but is not one");
        }
        Add(std::move(item));
    }
    // These checks wait until every item is added, so an item may refer to one listed later; the
    // chain walk and category mapping rely on the same complete byId_.
    Check();
    CheckUpgradeChains();
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        for (const std::string& member : categories_[c].itemIds) {
            if (Find(member) == nullptr) {
                Fault("category '" + categories_[c].name + "' lists the unknown item '" + member + "'");
            }
            // emplace refuses a key that is already present, so an item listed twice faults even
            // when both entries are in the same category.
            if (!categoryOf_.emplace(member, c).second) {
                Fault("'" + member + "' belongs to more than one category");
            }
        }
    }
}

// Currencies, goods and packs share one id space, so a good may not reuse a currency's id.
void EconomyIndex::Add(VirtualItem item) {
    if (item.itemId.empty()) {
        Fault("an item has an empty id");
    }
    // items_.size() is the position the item will take in the push_back below; the first item gets
    // 0. Pushing before this line would make the stored position one too high.
    if (!byId_.emplace(item.itemId, items_.size()).second) {
        Fault("the item id '" + item.itemId + "' is used twice");
    }
    if (item.purchase.IsMarket()) {
        if (item.purchase.productId.empty()) {
            Fault("'" + item.itemId + "' is sold on the market without a product id");
        }
        if (!byProduct_.emplace(item.purchase.productId, items_.size()).second) {
            Fault("the product id '" + item.purchase.productId + "' is used twice");
        }
    }
    items_.push_back(std::move(item));
}

void EconomyIndex::Check() const {
    const auto isKind = [this](const std::string& id, VirtualItemKind kind) {
        const VirtualItem* item = Find(id);
        return item != nullptr && item->kind == kind;
    };
    for (const VirtualItem& item : items_) {
        const Purchase& purchase = item.purchase;
        // A virtual price of 0 passes, while pack amounts further down must be at least 1. An
        // unknown id and an id of the wrong kind both fail isKind.
        if (purchase.IsVirtual() &&
            (!isKind(purchase.currencyItemId, VirtualItemKind::Currency) || purchase.amount < 0)) {
            Fault("'" + item.itemId + "' is priced in '" + purchase.currencyItemId +
                  "', which is not a currency, or at a negative amount");
        }
        if (purchase.IsMarket() && purchase.price < 0.0) {
            Fault("'" + item.itemId + "' has a negative market price");
        }
        if (item.kind == VirtualItemKind::CurrencyPack &&
            (!isKind(item.currencyItemId, VirtualItemKind::Currency) || item.currencyAmount <= 0)) {
            Fault("the currency pack '" + item.itemId + "' must add a positive amount of a currency");
        }
        if (item.kind == VirtualItemKind::SingleUsePack &&
            (!isKind(item.goodItemId, VirtualItemKind::SingleUseGood) || item.goodAmount <= 0)) {
            Fault("the pack '" + item.itemId + "' must add a positive amount of a single-use good");
        }
    }
}

// Proves that each good's levels form a single line, and fills firstUpgrade_ and levelPosition_ on
// the way. The first loop checks each level with its neighbours and counts levels per good; the
// second walks from the first level and compares the number reached with that count.
void EconomyIndex::CheckUpgradeChains() {
    std::unordered_map<std::string, int> levelCount;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const VirtualItem& level = items_[i];
        if (level.kind != VirtualItemKind::UpgradeLevel) {
            continue;
        }
        const VirtualItem* good = Find(level.goodItemId);
        if (good == nullptr || !good->IsGood() || good->kind == VirtualItemKind::UpgradeLevel) {
            Fault("the upgrade level '" + level.itemId + "' upgrades '" + level.goodItemId +
                  "', which is not a good");
        }
        // Tests the opposite link of the neighbour: if level a names b as next, b must name a as
        // previous and upgrade the same good. Empty links mark the chain's ends and are not
        // tested.
        const auto linksBack = [&](const std::string& neighbourId, bool isNext) {
            const VirtualItem* neighbour = Find(neighbourId);
            return neighbour != nullptr && neighbour->kind == VirtualItemKind::UpgradeLevel &&
                   neighbour->goodItemId == level.goodItemId &&
                   (isNext ? neighbour->previousItemId : neighbour->nextItemId) == level.itemId;
        };
        if ((!level.nextItemId.empty() && !linksBack(level.nextItemId, true)) ||
            (!level.previousItemId.empty() && !linksBack(level.previousItemId, false))) {
            Fault("the upgrade level '" + level.itemId + "' is not linked both ways to its neighbours");
        }
        ++levelCount[level.goodItemId];
        if (level.previousItemId.empty() && !firstUpgrade_.emplace(level.goodItemId, i).second) {
            Fault("'" + level.goodItemId + "' has two first upgrade levels");
        }
    }
    for (const auto& [goodId, count] : levelCount) {
        // Levels linked in a closed ring all have a previous level, so none was recorded as first
        // and the good faults here.
        const auto first = firstUpgrade_.find(goodId);
        if (first == firstUpgrade_.end()) {
            Fault("the upgrade chain of '" + goodId + "' has no first level");
        }
        // Positions start at 1, leaving 0 to mean no level. For a, b, c the walk assigns 1, 2, 3
        // and stops at c's empty next link; count also bounds it.
        int position = 0;
        for (const VirtualItem* level = &items_[first->second]; level != nullptr && position < count;
             level = level->nextItemId.empty() ? nullptr : Find(level->nextItemId)) {
            levelPosition_[level->itemId] = ++position;
        }
        // Catches levels cut off from the first one: with a, b, c in line and d, e linked in a
        // ring, the count is 5 but the walk ends at 3.
        if (position != count) {
            Fault("the upgrade chain of '" + goodId + "' does not reach all of its levels");
        }
    }
}

const VirtualItem* EconomyIndex::Find(const std::string& itemId) const {
    const auto found = byId_.find(itemId);
    return found == byId_.end() ? nullptr : &items_[found->second];
}

const VirtualItem* EconomyIndex::FindByProductId(const std::string& productId) const {
    const auto found = byProduct_.find(productId);
    return found == byProduct_.end() ? nullptr : &items_[found->second];
}

const VirtualCategory* EconomyIndex::CategoryOf(const std::string& itemId) const {
    const auto found = categoryOf_.find(itemId);
    return found == categoryOf_.end() ? nullptr : &categories_[found->second];
}

const VirtualItem* EconomyIndex::FirstUpgrade(const std::string& goodId) const {
    const auto found = firstUpgrade_.find(goodId);
    return found == firstUpgrade_.end() ? nullptr : &items_[found->second];
}

// Returns 0 for any id that is not an upgrade level, including unknown ones.
int EconomyIndex::LevelPosition(const std::string& levelId) const {
    const auto found = levelPosition_.find(levelId);
    return found == levelPosition_.end() ? 0 : found->second;
}

// Changes only the two display texts in place, so the checked prices and the lookup keys stay
// valid, and item pointers returned earlier see the new text. An unknown product id changes
// nothing and returns false.
bool EconomyIndex::SetMarketDetails(const std::string& productId, const std::string& priceText,
                                    const std::string& currencyCode) {
    const auto found = byProduct_.find(productId);
    if (found == byProduct_.end()) {
        return false;
    }
    Purchase& purchase = items_[found->second].purchase;
    purchase.marketPriceText = priceText;
    purchase.marketCurrencyCode = currencyCode;
    return true;
}

}  // namespace platform
