#pragma once

#include <vector>

#include "platform/services/VirtualCategory.hpp"
#include "platform/services/VirtualItem.hpp"

namespace platform {

/// The contract a game's store catalogue fulfils; the economy reads each part once, at Initialize.
class EconomyCatalogueSource {
  public:
    virtual ~EconomyCatalogueSource() = default;

    /// The catalogue's version; a new version keeps the balances of the item ids that still exist.
    virtual int GetVersion() const = 0;
    virtual std::vector<VirtualItem> GetCurrencies() const = 0;
    /// Every good (single-use goods and packs, lifetime and equippable goods, upgrade levels).
    virtual std::vector<VirtualItem> GetGoods() const = 0;
    virtual std::vector<VirtualItem> GetCurrencyPacks() const = 0;
    virtual std::vector<VirtualCategory> GetCategories() const = 0;
};

}  // namespace platform
