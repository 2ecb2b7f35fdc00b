#pragma once

#include "game/models/Mission.hpp"

#include <vector>

/// The fixed catalogue of 52 missions over three levels, in catalogue order.
class MissionCatalogue {
  public:
    MissionCatalogue() = delete;

    /// New records with no progress, inactive and not completed.
    static std::vector<Models::Mission> Rows();
};
