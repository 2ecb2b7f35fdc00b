#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/EconomyCatalogue.hpp"

namespace platform {

/// The economy's own copy of a catalogue, checked once and indexed for the lookups. Items keep their
/// addresses while the index lives (events hand out references to them), so it is neither copied nor moved.
class EconomyIndex {
  public:
    /// Throws std::logic_error naming the first fault: an empty or repeated id, an item in the wrong list,
    /// a reference to a missing item, a broken upgrade chain, a repeated product id, an item in two
    /// categories.
    explicit EconomyIndex(EconomyCatalogue catalogue);
    EconomyIndex(const EconomyIndex&) = delete;
    EconomyIndex& operator=(const EconomyIndex&) = delete;

    int version() const { return version_; }
    /// Every item: currencies, goods, currency packs, in catalogue order.
    const std::vector<VirtualItem>& items() const { return items_; }
    const std::vector<VirtualCategory>& categories() const { return categories_; }

    /// The item with that id, or null.
    const VirtualItem* Find(const std::string& itemId) const;
    /// The market item sold under that product id, or null.
    const VirtualItem* FindByProductId(const std::string& productId) const;
    /// The category that lists the item, or null.
    const VirtualCategory* CategoryOf(const std::string& itemId) const;
    /// The first upgrade level of a good, or null when it has none.
    const VirtualItem* FirstUpgrade(const std::string& goodId) const;
    /// A level's place in its chain, 1 for the first; 0 for anything that is not an upgrade level.
    int LevelPosition(const std::string& levelId) const;

    /// Records what billing reported for a product; false when no item is sold under it.
    bool SetMarketDetails(const std::string& productId, const std::string& priceText,
                          const std::string& currencyCode);

  private:
    void Add(VirtualItem item);
    void Check() const;
    void CheckUpgradeChains();

    int version_ = 0;
    std::vector<VirtualItem> items_;
    std::vector<VirtualCategory> categories_;
    std::unordered_map<std::string, std::size_t> byId_;
    std::unordered_map<std::string, std::size_t> byProduct_;
    std::unordered_map<std::string, std::size_t> categoryOf_;
    std::unordered_map<std::string, std::size_t> firstUpgrade_;
    std::unordered_map<std::string, int> levelPosition_;
};

}  // namespace platform
