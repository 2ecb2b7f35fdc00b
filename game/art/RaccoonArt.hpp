#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The raccoon that hangs from the rope, in parts for its skeleton: a round grey head with the black mask
/// and white brows, ears, a body with a pale belly, raised arms, gripping paws, legs with dark feet and the
/// ringed tail; the faces it pulls (eyes and mouths); and the small pictures its effects throw (stun stars,
/// wood chips, bubbles, rock bits, sparks). Sprites are named "raccoon_<part>" and "fx_<effect>".
class RaccoonArt {
  public:
    /// Eye pictures, by the attachment names the skeleton uses.
    static constexpr std::string_view kEyes[] = {"open", "closed", "squint", "dizzy", "dead", "wide"};
    /// Mouth pictures, likewise.
    static constexpr std::string_view kMouths[] = {"smile", "open", "grit", "dead", "frown"};

    /// Registers every part with the SpriteLibrary (once per process; later calls do nothing).
    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintHead();
    static std::shared_ptr<platform::Texture2D> PaintEar();
    static std::shared_ptr<platform::Texture2D> PaintBody();
    static std::shared_ptr<platform::Texture2D> PaintArm();
    static std::shared_ptr<platform::Texture2D> PaintPaw();
    static std::shared_ptr<platform::Texture2D> PaintLeg();
    static std::shared_ptr<platform::Texture2D> PaintFoot();
    static std::shared_ptr<platform::Texture2D> PaintTail();
    static std::shared_ptr<platform::Texture2D> PaintEyes(std::string_view kind);
    static std::shared_ptr<platform::Texture2D> PaintMouth(std::string_view kind);
    static std::shared_ptr<platform::Texture2D> PaintStar();
    static std::shared_ptr<platform::Texture2D> PaintWoodChip();
    static std::shared_ptr<platform::Texture2D> PaintBubble();
    static std::shared_ptr<platform::Texture2D> PaintRockBit();
    static std::shared_ptr<platform::Texture2D> PaintSpark();
};

}  // namespace Art
