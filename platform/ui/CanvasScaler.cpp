/*
 * Computes how many screen pixels one canvas unit covers, either as a constant or from the
 * screen's ratio to a reference resolution.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/ui/Canvas.hpp"

namespace platform {

float CanvasScaler::ScaleFor(Vector2 screenPixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    // The logarithms below need positive ratios; unusable sizes fall back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
        screenPixels.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps the factor between the two ratios on a multiplicative scale.
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    // With ratios 2 and 8 the logs are 1 and 3; a match of 0.5 gives 2, so the factor is 4 rather
    // than the average 5.
    const float blended = Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blended);
}

void CanvasScaler::Awake() {
    // The canvas may already be laid out without this scaler, so it is laid out again.
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->UpdateLayout();
    }
}

float CanvasScaler::scaleFactor() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return ScaleFor(canvas != nullptr ? canvas->pixelSize() : Vector2(0.0f, 0.0f));
}

}  // namespace platform
