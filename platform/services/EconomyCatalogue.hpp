#pragma once

#include <vector>

#include "platform/services/EconomyCatalogueSource.hpp"
#include "platform/services/VirtualCategory.hpp"
#include "platform/services/VirtualItem.hpp"

namespace platform {

/// Everything the economy sells, counts, equips or upgrades, as handed to Economy::Initialize.
struct EconomyCatalogue {
    int version = 0;
    std::vector<VirtualItem> currencies;
    std::vector<VirtualItem> goods;
    std::vector<VirtualItem> currencyPacks;
    std::vector<VirtualCategory> categories;

    /// Reads every part of the source once, in the contract's order.
    static EconomyCatalogue From(const EconomyCatalogueSource& source);
};

}  // namespace platform
