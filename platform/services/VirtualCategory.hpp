#pragma once

#include <string>
#include <vector>

namespace platform {

/// A named, ordered group of catalogue items (a store screen's list, the goods that equip exclusively).
struct VirtualCategory {
    std::string name;
    /// Member item ids in catalogue order; an item belongs to at most one category.
    std::vector<std::string> itemIds;
};

}  // namespace platform
