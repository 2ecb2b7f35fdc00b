#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {

/// Sets how many screen pixels one canvas unit covers, on the canvas of the same object. With
/// ScaleWithScreenSize the canvas keeps referenceResolution's proportions: the factor is the screen/reference
/// ratio of the width (match 0), of the height (match 1), or their geometric blend in between.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// Canvas units of the layout's design screen.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    /// The factor of ConstantPixelSize mode.
    float constantScaleFactor = 1.0f;

    /// Screen pixels per canvas unit now (the canvas's screen or camera target).
    float scaleFactor() const;
    /// Screen pixels per canvas unit for a screen of this many pixels.
    float ScaleFor(Vector2 screenPixels) const;

    void Awake() override;
};

}  // namespace platform
