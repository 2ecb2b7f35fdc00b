#pragma once

#include <memory>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

/// Drawing pieces the game's art shares: rivets, metal, bevels, gears, and turning a picture into a sprite.
/// All in painter coordinates (pixels from the top-left, y down).
class ArtKit {
  public:
    /// Pixels per world unit of every painted sprite.
    static constexpr float kPixelsPerUnit = 100.0f;

    /// A domed rivet lit from the top-left.
    static void Rivet(platform::Painter& painter, platform::Vector2 center, float radius);
    /// Fills a shape with brushed metal between two colours (streaks run along x), lit from the top.
    static void BrushedMetal(platform::Painter& painter, const platform::PaintShape& shape,
                             platform::Color dark, platform::Color light, unsigned seed);
    /// The brushed metal colour at a point of a surface spanning top..top + height.
    static platform::Color BrushedMetalAt(platform::Vector2 point, float top, float height,
                                          platform::Color dark, platform::Color light, unsigned seed);
    /// A raised edge: light along the top-left inside, dark along the bottom-right inside.
    static void Bevel(platform::Painter& painter, const platform::PaintShape& shape, float depth,
                      float strength = 1.0f);
    /// A brass gear with spokes and a hub, with its shadow and outline.
    static void Gear(platform::Painter& painter, platform::Vector2 center, float radius, int teeth,
                     float phaseDegrees, platform::Color dark, platform::Color mid, platform::Color light);
    /// Diagonal hazard stripes filling a shape.
    static void HazardStripes(platform::Painter& painter, const platform::PaintShape& shape,
                              float stripeWidth, platform::Color a, platform::Color b);
    /// A blank picture of that size in pixels, under a name (it shows in logs and captures).
    static std::shared_ptr<platform::Texture2D> Picture(int width, int height, std::string name);
    /// The picture renamed, as a sprite at kPixelsPerUnit.
    static std::shared_ptr<platform::Sprite> Named(std::shared_ptr<platform::Texture2D> texture,
                                                   std::string name, platform::Vector2 pivot = {0.5f, 0.5f});
    /// A sprite showing the whole picture, at kPixelsPerUnit.
    static std::shared_ptr<platform::Sprite> ToSprite(std::shared_ptr<platform::Texture2D> texture,
                                                      platform::Vector2 pivot = {0.5f, 0.5f},
                                                      platform::Vector4 border = {});
    /// A part of a picture (x, y from its top-left, in pixels) as a new picture.
    static std::shared_ptr<platform::Texture2D> Crop(const platform::Texture2D& source, int x, int y,
                                                     int width, int height);
};

}  // namespace Art
