#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class ScoreController;

/// The clean-up trigger below the screen: removes the hazard pieces, acorns and sharks that fall into
/// it, and hides a fallen character body.
class DeadZone : public platform::Component {
  public:
    /// Scene data; not used.
    platform::Ref<ScoreController> scoreController;

    void OnTriggerEnter2D(platform::Collider2D* other) override;
};
