#pragma once

#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Material;
}

/// The height meter: a bar (its own sprite, drawn with the "_Value" fill) that fills toward the last stage
/// threshold, two gears that turn with the displayed height and a rope whose texture scrolls with it.
class progressionMeter : public platform::Component {
  public:
    /// The height at which the bar is full: the run controller's last stage threshold.
    float maxMeters = 0.0f;
    /// The bar's material and the rope's.
    std::shared_ptr<platform::Material> mat;
    std::shared_ptr<platform::Material> ropeMat;
    platform::Ref<platform::GameObject> gear1;
    platform::Ref<platform::GameObject> gear2;
    platform::Ref<platform::GameObject> rope;
    /// The gears' rotation in degrees: x and y are scene data, z follows the height.
    platform::Vector3 rot;
    /// The rope texture's offset: y is scene data, x follows the height.
    platform::Vector2 offset;

    void Start() override;
    void Update() override;

  private:
    int valueId_ = 0;
};
