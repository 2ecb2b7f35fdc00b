#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The game-over panel's pictures: the slider track and its fill, the five stage badges, the raccoon
/// marker, the new-best ribbon, the clothes-bonus disc and shirt, the rating stars and the video offer's
/// three rewards (a bag of acorns, a head-start pack, a revive pack).
class GameOverArt {
  public:
    static constexpr std::string_view kTrack = "gameover_track";
    static constexpr std::string_view kTrackFill = "gameover_track_fill";
    static constexpr std::string_view kMarker = "gameover_marker";
    static constexpr std::string_view kNewBest = "gameover_new_best";
    static constexpr std::string_view kBonusDisc = "gameover_bonus_disc";
    static constexpr std::string_view kBonusShirt = "gameover_bonus_shirt";
    static constexpr std::string_view kRateStars = "gameover_rate_stars";
    static constexpr std::string_view kBagAcorns = "Acorns Icons/bagAcorns";
    static constexpr std::string_view kHeadstartPack = "Acorns Icons/headstartPack";
    static constexpr std::string_view kRevivePack = "Acorns Icons/revivePack";

    /// The badge of a stage, 0 (the tunnels) to 4 (space).
    static std::string StageIcon(int stage);

    /// Registers every picture; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintTrack();
    static std::shared_ptr<platform::Texture2D> PaintTrackFill();
    static std::shared_ptr<platform::Texture2D> PaintStage(int stage);
    static std::shared_ptr<platform::Texture2D> PaintMarker();
    static std::shared_ptr<platform::Texture2D> PaintNewBest();
    static std::shared_ptr<platform::Texture2D> PaintBonusDisc();
    static std::shared_ptr<platform::Texture2D> PaintBonusShirt();
    static std::shared_ptr<platform::Texture2D> PaintRateStars();
    static std::shared_ptr<platform::Texture2D> PaintBag();
    static std::shared_ptr<platform::Texture2D> PaintPack(bool revive);
};

}  // namespace Art
