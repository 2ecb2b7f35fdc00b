#pragma once

#include <memory>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The player-level bar: "level_plate" (a steel plate with a brass rim that holds the caption and the
/// slots), "level_fill" (the green glow over the plate whose opacity shows how full the level is) and
/// "level_slot" (an empty, sunken star socket). The lit star is the missions' "mission_star". The level
/// prizes' pictures: "level_prize_acorns" (a sack of acorns), "level_prize_diamonds" (a sack of diamond
/// acorns), "level_prize_gifts" and "level_prize_golden_gifts" (a wrapped box, plain or golden).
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
    static constexpr int kPrizeSize = 128;
    static std::shared_ptr<platform::Texture2D> PaintSack(bool diamonds);
    static std::shared_ptr<platform::Texture2D> PaintGift(bool golden);
};

}  // namespace Art
