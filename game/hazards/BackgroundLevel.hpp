#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Sprite;
}
class background;

/// A set of backdrop layers: tells them of stage changes and, with the graphics setting off, keeps only
/// the layers meant for low quality, on their low-quality sprites.
class BackgroundLevel : public platform::Component {
  public:
    std::vector<platform::Ref<background>> layers;
    /// Shown by tile 2 of the first layer in low quality.
    std::shared_ptr<platform::Sprite> startSprite;

    /// After every stage change (not at creation): wakes the transition layers the graphics setting allows
    /// and passes the change on to each layer.
    void InvalidateStage();

    void Start() override;
};
