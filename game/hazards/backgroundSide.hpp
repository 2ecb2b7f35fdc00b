#pragma once

#include <array>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Transform;
}

/// A side wall of the shaft: four tiles (children 0 to 3) that scroll down with the displayed height and
/// wrap to the top. Its parallaxMultiplier is also the scroll factor of the gear walls and their smoke.
class backgroundSide : public platform::Component {
  public:
    /// World units per displayed meter, before Game::baseParallaxMulti.
    float parallaxMultiplier = 1.0f;
    /// parallaxMultiplier times Game::baseParallaxMulti, taken at creation.
    float parallaxMulti = 0.0f;
    std::array<platform::Ref<platform::Transform>, 4> tiles;
    float _tileFinalY = -14.5f;
    float _tileHeight = 7.1f;
    std::vector<float> tilesYOffset;
    /// Which wall this is; nothing reads it here.
    bool left = false;
    platform::Vector3 pos;

    void Awake() override;
    void Update() override;
};
