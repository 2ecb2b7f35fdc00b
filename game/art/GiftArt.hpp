#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The gift claw machine and its gifts: the cabinet with its glass, the claw, the platform, the gift's
/// paper corners and bow (painted white, tinted by the gift: random colours for a normal gift, gold for a
/// golden one), the golden sparkle, the home button's badge, and one prize picture per prize kind.
class GiftArt {
  public:
    static constexpr const char* kMachine = "gift_machine";
    static constexpr const char* kClaw = "gift_claw";
    static constexpr const char* kPlatform = "gift_platform";
    static constexpr const char* kCorner = "gift_corner";
    static constexpr const char* kBow = "gift_bow";
    static constexpr const char* kGoldenCorner = "gift_golden_corner";
    static constexpr const char* kShine = "gift_shine";
    static constexpr const char* kButton = "gift_button";
    static constexpr const char* kBadge = "gift_badge";
    /// A white four-point sparkle with a soft glow, tinted by the prize display's particles.
    static constexpr const char* kSparkle = "prize_sparkle";

    static constexpr int kMachineWidth = 560;
    static constexpr int kMachineHeight = 640;
    static constexpr int kClawWidth = 160;
    static constexpr int kClawHeight = 200;
    static constexpr int kPlatformWidth = 300;
    static constexpr int kPlatformHeight = 90;
    static constexpr int kCornerSize = 64;
    static constexpr int kBowSize = 96;
    static constexpr int kIconSize = 128;
    static constexpr int kPrizeSize = 160;

    /// The picture of a fixed-item prize id (1, 2, 3, 4, 7, 9); empty for any other id.
    static std::string PrizePicture(int prizeId);

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintMachine();
    static std::shared_ptr<platform::Texture2D> PaintClaw();
    static std::shared_ptr<platform::Texture2D> PaintPlatform();
    static std::shared_ptr<platform::Texture2D> PaintCorner(bool golden);
    static std::shared_ptr<platform::Texture2D> PaintBow();
    static std::shared_ptr<platform::Texture2D> PaintShine();
    static std::shared_ptr<platform::Texture2D> PaintButton();
    static std::shared_ptr<platform::Texture2D> PaintBadge();
    static std::shared_ptr<platform::Texture2D> PaintSparkle();
    static std::shared_ptr<platform::Texture2D> PaintPrize(int prizeId);
};

}  // namespace Art
