#pragma once

#include <memory>

#include "platform/engine/Rect.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {

class Sprite;

/// A sprite (or plain colour when there is none) drawn in its rect: stretched (Simple), as a 9-slice with
/// fixed borders (Sliced), or partly, by fillAmount (Filled: bars, gauges, radial timers).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin values of each fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    /// Shared with whoever made it; null draws plain colour.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    /// Simple and Filled: fit the sprite's proportions inside the rect, around the pivot.
    bool preserveAspect = false;
    /// Sliced: draw the middle part.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    /// 0..1 of the picture shown.
    float fillAmount = 1.0f;
    /// Radial fills: clockwise on screen.
    bool fillClockwise = true;
    /// Where the fill starts: a value of the Origin enum of fillMethod.
    int fillOrigin = 0;
    /// Sliced borders: sprite pixels per canvas unit are the sprite's pixels per unit / 100 times this.
    float pixelsPerUnitMultiplier = 1.0f;

    /// Sizes the rect to the sprite's pixels (canvas units at 100 pixels per unit).
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh) override;
    Texture* mainTexture() const override;

  private:
    Rect DrawingRect() const;
    void PopulateSliced(UIMesh& mesh, Color color);
    void PopulateFilled(UIMesh& mesh, Color color);
};

}  // namespace platform
