#pragma once

#include <string>
#include <vector>

/// The fixed catalogue handed to the economy service. For now it holds the member ids of the six cloth
/// categories, which the start-up walks for the cloth colours; the goods, packs and other categories
/// join it as the store is built.
class StoreAssets {
  public:
    /// Item ids of each cloth category's goods, in catalogue order.
    static const std::vector<std::string> CC_CHEST_CATEGORY;
    static const std::vector<std::string> CC_EYES_CATEGORY;
    static const std::vector<std::string> CC_HEAD_CATEGORY;
    static const std::vector<std::string> CC_MOUTH_CATEGORY;
    static const std::vector<std::string> CC_PAW_L_CATEGORY;
    static const std::vector<std::string> CC_PAW_R_CATEGORY;
};
