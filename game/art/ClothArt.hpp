#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/art/ArtTypes.hpp"

namespace platform {
class Texture2D;
}

namespace Art {

class ClothPen;

/// The clothes' pictures, "Custom/<Type>/<PathIndex><Type>", and for each cloth with colours its mask
/// "Custom/<Type>/mask<PathIndex><Type>". Each is painted the first time it is asked for and never ahead:
/// a player only ever sees the few clothes worn and owned. A slot's clothes are designed on one canvas
/// around the slot's anchor, then cut to what each draws (small textures, icons centred on the cloth): the
/// head's centre for "Head", "Eyes" and "Mouth", the neck for "Chest", the paw's centre for "PawL" and "PawR"
/// (see RaccoonSkeleton).
class ClothArt {
  public:
    using Design = void (*)(ClothPen&);
    struct Item {
        int pathIndex;
        /// Painted with a mask for the chosen colour.
        bool colours;
        Design design;
    };
    /// A slot's canvas in pixels, and the pixel of the slot's anchor on it.
    struct Frame {
        int width;
        int height;
        Vector2 anchor;
    };

    /// Every slot's clothes.
    static void Register();
    /// One slot's clothes. mirrored: each design is painted, then turned left to right (the right paw's
    /// clothes are the left paw's seen in a mirror).
    static void RegisterSlot(std::string_view type, Frame frame, std::span<const Item> items,
                             bool mirrored = false);
    /// A painted picture cut to what is drawn on it, and where the slot's anchor is on it (0..1 from its
    /// bottom-left; outside that range when the anchor lies beyond the picture).
    struct Painted {
        std::shared_ptr<platform::Texture2D> picture;
        Vector2 pivot;
    };
    /// The picture of a design, or its mask (cut to the picture's own bounds, so both line up).
    static Painted Paint(const Frame& frame, const Item& item, bool mask, bool mirrored, std::string name);
};

}  // namespace Art
