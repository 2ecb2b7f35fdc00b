/*
 * Builds catalogue records, one builder per item kind, and classifies a finished record by its
 * kind. Each builder sends the shared fields through Make, then sets only the extra ones its kind
 * uses; the rest keep the struct's defaults, such as zero amounts and empty ids. Ids and amounts
 * are stored as given, with no lookup of the items they refer to.
 */
#include "platform/services/VirtualItem.hpp"

#include <utility>

namespace platform {

namespace {

VirtualItem Make(VirtualItemKind kind, std::string name, std::string description, std::string itemId,
                 Purchase purchase) {
    VirtualItem item;
    item.kind = kind;
    item.name = std::move(name);
    item.description = std::move(description);
    item.itemId = std::move(itemId);
    item.purchase = std::move(purchase);
    return item;
}

}  // namespace

// A currency gets a default-constructed Purchase because it is not bought itself; a CurrencyPack
// is what sells it.
VirtualItem VirtualItem::Currency(std::string name, std::string description, std::string itemId) {
    return Make(VirtualItemKind::Currency, std::move(name), std::move(description), std::move(itemId), {});
}

// Two ids meet here: itemId names the pack, currencyItemId the balance it adds to.
VirtualItem VirtualItem::CurrencyPack(std::string name, std::string description, std::string itemId,
                                      int currencyAmount, std::string currencyItemId, Purchase purchase) {
    VirtualItem item = Make(VirtualItemKind::CurrencyPack, std::move(name), std::move(description),
                            std::move(itemId), std::move(purchase));
    item.currencyAmount = currencyAmount;
    item.currencyItemId = std::move(currencyItemId);
    return item;
}

VirtualItem VirtualItem::SingleUseGood(std::string name, std::string description, std::string itemId,
                                       Purchase purchase) {
    return Make(VirtualItemKind::SingleUseGood, std::move(name), std::move(description), std::move(itemId),
                std::move(purchase));
}

// The contained good's id comes first and the pack's own id fifth; both are strings, so the
// compiler accepts them swapped.
VirtualItem VirtualItem::SingleUsePack(std::string goodItemId, int goodAmount, std::string name,
                                       std::string description, std::string itemId, Purchase purchase) {
    VirtualItem item = Make(VirtualItemKind::SingleUsePack, std::move(name), std::move(description),
                            std::move(itemId), std::move(purchase));
    item.goodItemId = std::move(goodItemId);
    item.goodAmount = goodAmount;
    return item;
}

VirtualItem VirtualItem::LifetimeGood(std::string name, std::string description, std::string itemId,
                                      Purchase purchase) {
    return Make(VirtualItemKind::LifetimeGood, std::move(name), std::move(description), std::move(itemId),
                std::move(purchase));
}

VirtualItem VirtualItem::EquippableGood(EquippingModel model, std::string name, std::string description,
                                        std::string itemId, Purchase purchase) {
    VirtualItem item = Make(VirtualItemKind::EquippableGood, std::move(name), std::move(description),
                            std::move(itemId), std::move(purchase));
    item.equippingModel = model;
    return item;
}

// The next id comes before the previous one. In a chain a, b, c, level b passes "c" then "a",
// while level a passes "b" then an empty string.
VirtualItem VirtualItem::UpgradeLevel(std::string goodItemId, std::string nextItemId,
                                      std::string previousItemId, std::string name, std::string description,
                                      std::string itemId, Purchase purchase) {
    VirtualItem item = Make(VirtualItemKind::UpgradeLevel, std::move(name), std::move(description),
                            std::move(itemId), std::move(purchase));
    item.goodItemId = std::move(goodItemId);
    item.nextItemId = std::move(nextItemId);
    item.previousItemId = std::move(previousItemId);
    return item;
}

// Defined by exclusion, so single-use packs and upgrade levels count as goods, and so would a
// newly added kind.
bool VirtualItem::IsGood() const {
    return kind != VirtualItemKind::Currency && kind != VirtualItemKind::CurrencyPack;
}

// Defined by listing, so a new kind is not lifetime until added here. An UpgradeLevel is a good
// but not a lifetime one.
bool VirtualItem::IsLifetime() const {
    return kind == VirtualItemKind::LifetimeGood || kind == VirtualItemKind::EquippableGood;
}

}  // namespace platform
