#pragma once

#include <memory>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// The wardrobe and its colour picker:
/// - "wardrobe_tab" and "wardrobe_tab_red" (200 x 240): a tile's plate, steel blue for the upper row and
///   brick red for the lower one, with a dark well where the cloth's picture sits;
/// - "wardrobe_highlight" (200 x 240): the plate's rim, pale so that the wardrobe tints it;
/// - "wardrobe_star_0" to "wardrobe_star_3" (64 x 64): the rarity stars, bronze, silver, gold and violet;
/// - "wardrobe_category_<Type>" (96 x 96) for "Eyes", "Head", "Mouth", "Chest" and "PawL": the category
///   buttons' pictures (glasses, a hat, a moustache, a bow tie, a paw print), pale on clear;
/// - "wardrobe_badge" (64 x 64): the red badge of new clothes;
/// - "wardrobe_spot" (96 x 96) and "wardrobe_spot_fill" (96 x 96): a colour spot's brass ring and the
///   pale disc inside it that takes the colour;
/// - "wardrobe_hanger" (96 x 96): the home screen's wardrobe button picture.
class WardrobeArt {
  public:
    static constexpr int kTabWidth = 200;
    static constexpr int kTabHeight = 240;
    static constexpr int kStarSize = 64;
    static constexpr int kIconSize = 96;

    static void Register();
    static std::shared_ptr<platform::Texture2D> PaintTab(platform::Color top, platform::Color bottom,
                                                         std::string name);
    static std::shared_ptr<platform::Texture2D> PaintHighlight();
    static std::shared_ptr<platform::Texture2D> PaintStar(int rarity);
    static std::shared_ptr<platform::Texture2D> PaintCategory(const std::string& type);
    static std::shared_ptr<platform::Texture2D> PaintBadge();
    static std::shared_ptr<platform::Texture2D> PaintSpot();
    static std::shared_ptr<platform::Texture2D> PaintSpotFill();
    static std::shared_ptr<platform::Texture2D> PaintHanger();
};

}  // namespace Art
