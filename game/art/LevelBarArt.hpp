#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The player-level bar: "level_plate" (a steel plate with a brass rim that holds the caption and the
/// slots), "level_fill" (the green glow over the plate whose opacity shows how full the level is) and
/// "level_slot" (an empty, sunken star socket). The lit star is the missions' "mission_star". A level's prize
/// shows the gifts' prize pictures.
class LevelBarArt {
  public:
    static constexpr int kPlateWidth = 420;
    static constexpr int kPlateHeight = 150;
    static constexpr int kSlotSize = 48;

    /// Registers every sprite; later calls do nothing.
    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintPlate();
    static std::shared_ptr<platform::Texture2D> PaintFill();
    static std::shared_ptr<platform::Texture2D> PaintSlot();
};

}  // namespace Art
