#pragma once

#include <string>

#include "platform/services/Purchase.hpp"

namespace platform {

/// What a catalogue item is, which decides what giving, taking and buying it do.
enum class VirtualItemKind {
    Currency,       ///< a balance that pays for virtual purchases
    CurrencyPack,   ///< buying or giving one adds `currencyAmount` of `currencyItemId`; has no balance itself
    SingleUseGood,  ///< a count that is given and used up
    SingleUsePack,  ///< buying or giving one adds `goodAmount` of the single-use good `goodItemId`
    LifetimeGood,   ///< owned or not: its balance is 0 or 1
    EquippableGood,  ///< a lifetime good that can also be equipped (see EquippingModel)
    UpgradeLevel,    ///< one step of the upgrade chain of the good `goodItemId`
};

/// Which other goods equipping one unequips.
enum class EquippingModel {
    Local,     ///< none
    Category,  ///< the good of the same category that was equipped before
};

/// One entry of the economy's catalogue: a plain record the game fills in through the builders below.
/// Descriptions are opaque to the economy (the game keeps JSON records in them).
struct VirtualItem {
    VirtualItemKind kind = VirtualItemKind::SingleUseGood;
    std::string name;
    std::string description;
    std::string itemId;
    /// How it is bought; none for currencies.
    Purchase purchase;

    /// Currency pack: how much of which currency one pack adds.
    int currencyAmount = 0;
    std::string currencyItemId;
    /// Single-use pack: the good it adds and how many; upgrade level: the good it upgrades.
    std::string goodItemId;
    int goodAmount = 0;
    /// Upgrade level: the neighbours in its chain, empty at either end.
    std::string nextItemId;
    std::string previousItemId;
    /// Equippable good only.
    EquippingModel equippingModel = EquippingModel::Category;

    static VirtualItem Currency(std::string name, std::string description, std::string itemId);
    static VirtualItem CurrencyPack(std::string name, std::string description, std::string itemId,
                                    int currencyAmount, std::string currencyItemId, Purchase purchase);
    static VirtualItem SingleUseGood(std::string name, std::string description, std::string itemId,
                                     Purchase purchase);
    static VirtualItem SingleUsePack(std::string goodItemId, int goodAmount, std::string name,
                                     std::string description, std::string itemId, Purchase purchase);
    static VirtualItem LifetimeGood(std::string name, std::string description, std::string itemId,
                                    Purchase purchase);
    static VirtualItem EquippableGood(EquippingModel model, std::string name, std::string description,
                                      std::string itemId, Purchase purchase);
    static VirtualItem UpgradeLevel(std::string goodItemId, std::string nextItemId,
                                    std::string previousItemId, std::string name, std::string description,
                                    std::string itemId, Purchase purchase);

    /// True for every kind but currencies and currency packs.
    bool IsGood() const;
    /// True for the goods whose balance is 0 or 1 (lifetime and equippable goods).
    bool IsLifetime() const;
};

}  // namespace platform
