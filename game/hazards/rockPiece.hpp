#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

/// A boulder fragment: it stuns the character it hits for 2 s and counts the FRAGMENTS mission once; it
/// goes at that hit or after two contacts with anything that is not the character or another fragment.
/// Its first child is released into the world in its first frame; `smoke` is left behind when it goes.
class rockPiece : public platform::Component {
  public:
    static constexpr float kStunSeconds = 2.0f;

    /// The FRAGMENTS mission has been counted.
    bool hit = false;
    /// Dust left behind (scene data).
    platform::Ref<platform::GameObject> smoke;
    /// Contacts with anything but the character, boulder fragments and wood fragments.
    int hitCount = 0;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    const platform::MethodTable& Methods() const override;

    void DestroyPiece();

  private:
    bool gone_ = false;
};
