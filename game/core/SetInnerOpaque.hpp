#pragma once

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Image;
class Material;
class Sprite;
}  // namespace platform

/// Splits a bordered panel picture into its border and an opaque centre: the large middle of a panel is
/// then drawn with an opaque material, leaving only the border to blend. On an icon it shows the centre
/// alone instead.
class SetInnerOpaque : public platform::Component {
  public:
    /// The material of the opaque centre (scene data).
    std::shared_ptr<platform::Material> opaqueMaterial;
    /// Local position of the centre.
    platform::Vector3 Offsets;
    /// Build only when asked (LateStart), after the owner has laid itself out.
    bool waitForCall = false;
    /// Replace the picture by its centre instead of adding a centre object.
    bool isIcon = false;
    /// Pass the picture's horizontal texture range in the image colour, for the special material.
    bool specialMaterial = false;

    /// The centre of a bordered sprite: its rect less the borders, in texture pixels. A sprite without
    /// borders gives its whole rect.
    static platform::Rect InnerRect(const platform::Sprite& sprite);

    void Awake() override;
    /// Builds now: SetIcon when isIcon, else SetPanel.
    void LateStart();
    void SetIcon();
    /// Adds (or refreshes) the "Inner" child that draws the centre, and leaves the own image only its
    /// border.
    void SetPanel();

  private:
    // The image's sprite cut to its centre; null (logged) when the object has no image with a sprite.
    std::shared_ptr<platform::Sprite> InnerSprite(platform::Image*& image);
};
