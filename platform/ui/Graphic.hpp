#pragma once

#include <memory>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/UIMesh.hpp"

namespace platform {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

/// Base of what a canvas draws (Image, RawImage, Text). It builds a mesh in its rect each frame it is
/// drawn; its canvas draws the graphics in hierarchy order, so later siblings and children cover earlier
/// ones. Drawn colour = color x the tint of transitions x the alpha of the canvas groups above.
class Graphic : public Component {
  public:
    Color color = Color::white();
    /// Whether pointers can hit it (even when fully transparent, so a clear image can block presses).
    bool raycastTarget = true;
    /// Null draws with Material::Default(). Shared with whoever made it.
    std::shared_ptr<Material> material;

    /// The RectTransform on this object, added when missing.
    RectTransform* rectTransform();
    /// The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;

    /// Fades the transition tint toward target over duration seconds (real seconds with ignoreTimeScale).
    /// Without useAlpha the tint's alpha is kept.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The transition tint now (white when no transition ran).
    Color tint() const;

    /// True when the point (pixels) lies in the rect and every raycast filter on this object and above it
    /// lets it through (canvas groups, BlockInput-like components, masks).
    bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

    /// Fills mesh with this frame's geometry in local space (already cleared). Vertex colours carry
    /// color x tint; the canvas multiplies in the group alpha.
    virtual void PopulateMesh(UIMesh& mesh) = 0;
    /// The picture drawn with the mesh; null draws plain colour.
    virtual Texture* mainTexture() const { return nullptr; }
    /// color x tint.
    Color drawColor() const;

    void Awake() override;

  private:
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float fadeStart_ = 0.0f;
    float fadeDuration_ = 0.0f;
    bool fadeRealTime_ = true;
};

}  // namespace platform
