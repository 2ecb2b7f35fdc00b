#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The free-acorns screen's art, all painted when first shown. Offer icons (128 x 128) under the offers'
/// icon paths: "Free Icons/interstitial" (a brass-framed screen playing an ad), "Free Icons/video" (a red
/// film camera), "Free Icons/like" (a thumb raised on a blue disc), "Free Icons/share" (three linked
/// nodes on a green disc). "free_play" (64 x 64, a white play triangle for the ready button),
/// "free_timer" (120 x 40, a dark pill for the countdown, 9-slice borders 18 px), "free_clock" (40 x 40,
/// a small clock face) and "free_badge" (48 x 48, a red dot in a brass ring for the store's free tab).
class FreeOfferArt {
  public:
    static constexpr int kIconSize = 128;

    enum class Icon { Interstitial, Video, Like, Share };

    static constexpr std::string_view kPlay = "free_play";
    static constexpr std::string_view kTimer = "free_timer";
    static constexpr std::string_view kClock = "free_clock";
    static constexpr std::string_view kBadge = "free_badge";

    /// Registers every sprite; later calls replace them.
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintIcon(std::string_view name, Icon icon);
    static std::shared_ptr<platform::Texture2D> PaintPlay();
    static std::shared_ptr<platform::Texture2D> PaintTimer();
    static std::shared_ptr<platform::Texture2D> PaintClock();
    static std::shared_ptr<platform::Texture2D> PaintBadge();
};

}  // namespace Art
