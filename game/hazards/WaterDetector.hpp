#pragma once

#include "platform/engine/Component.hpp"

namespace platform {
class Collider2D;
}

/// A trigger on a child of the liquid surface: a body with a rigid body that enters it splashes the
/// surface, as hard as its downward momentum.
class WaterDetector : public platform::Component {
  public:
    void OnTriggerEnter2D(platform::Collider2D* other) override;
};
