#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
class TrailRenderer;
}  // namespace platform

/// The trail of the player's finger: its object follows the first touch while the game runs, and the
/// trail renderer on it draws where the finger went, over the climb and under the menus.
class HandTrail : public platform::Component {
  public:
    /// The renderer on the same object, taken in the first frame.
    platform::Ref<platform::TrailRenderer> rendererHand;
    /// The camera that draws the trail; finger positions are read through it (scene data).
    platform::Ref<platform::Camera> viewCamera;

    static constexpr int kSortingOrder = 26;

    void Start() override;
    void Update() override;

  private:
    // A finger is being followed: the trail draws from where it went down.
    bool following_ = false;
};
