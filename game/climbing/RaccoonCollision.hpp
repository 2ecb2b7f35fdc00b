#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class RacoonAnim;

/// On the character's root body: hands every contact of the root to the character, which sits on a child.
class RaccoonCollision : public platform::Component {
  public:
    /// Found among the root's children in the first frame.
    platform::Ref<RacoonAnim> raccoon;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};
