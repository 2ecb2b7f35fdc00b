#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace Art {

/// The more-acorns screen's art. "store_row_darker" (280 x 96, a dark steel plank for every other pack
/// row, 9-slice borders 34 px); "store_sticker" (200 x 56, a pale ribbon with notched ends that a row
/// tints). Pack icons (256 x 256) under the catalogue's icon paths: a box and a chest heaped with acorns,
/// a bag, a box and a chest of diamond acorns, a chest of gifts and a pile of golden gifts (the bag of
/// acorns and the revive and head-start packs are the game-over panel's).
class PackArt {
  public:
    static constexpr int kIconSize = 256;

    enum class Container { Bag, Box, Chest };

    static void Register();

    static std::shared_ptr<platform::Texture2D> PaintDarkerRow();
    static std::shared_ptr<platform::Texture2D> PaintSticker();
    /// A container heaped with acorns or diamond acorns.
    static std::shared_ptr<platform::Texture2D> PaintHoard(std::string_view name, Container container,
                                                           bool diamonds);
    /// A chest of wrapped gifts, or a pile of golden ones.
    static std::shared_ptr<platform::Texture2D> PaintGifts(std::string_view name, bool golden);
};

}  // namespace Art
