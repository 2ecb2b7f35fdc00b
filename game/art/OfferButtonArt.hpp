#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The revive and head-start offers' buttons, drawn over the climb.
///
/// Sprites: "offer_face_revive" and "offer_face_headstart" (200 x 250: a glossy round button in a brass
/// ring, coral for the revive, sky blue with three rising chevrons for the head start, over a dark riveted
/// plate that carries the count or the price), "offer_icon_revive" (128 x 128, a heart under a golden
/// halo), "offer_glow" (256 x 256, a soft white ring that the offer tints), "offer_flight_streaks"
/// (180 x 320, speed lines along the screen's edges with a clear middle, for the head start's flight).
class OfferButtonArt {
  public:
    static constexpr int kFaceWidth = 200;
    static constexpr int kFaceHeight = 250;
    /// The round button's centre and radius on the face picture (pixels, y down).
    static constexpr float kButtonCenterY = 96.0f;
    static constexpr float kButtonRadius = 88.0f;
    /// The plate's centre on the face picture (pixels, y down).
    static constexpr float kPlateCenterY = 214.0f;
    static constexpr int kIconSize = 128;
    static constexpr int kGlowSize = 256;
    static constexpr int kStreaksWidth = 180;
    static constexpr int kStreaksHeight = 320;

    static constexpr std::string_view kReviveFace = "offer_face_revive";
    static constexpr std::string_view kHeadStartFace = "offer_face_headstart";
    static constexpr std::string_view kReviveIcon = "offer_icon_revive";
    static constexpr std::string_view kGlow = "offer_glow";
    static constexpr std::string_view kStreaks = "offer_flight_streaks";

    /// Registers every sprite; later calls do nothing.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintFace(bool headStart);
    static std::shared_ptr<platform::Texture2D> PaintReviveIcon();
    static std::shared_ptr<platform::Texture2D> PaintGlow();
    static std::shared_ptr<platform::Texture2D> PaintStreaks();
};

}  // namespace Art
