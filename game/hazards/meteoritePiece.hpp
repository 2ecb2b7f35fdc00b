#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class GameObject;
}  // namespace platform

/// A piece of a burst meteorite. It stuns a live, unshielded character it hits for 1.5 s and counts the
/// FRAGMENTS mission once, and only while no shield power runs; it stays where it is until, 6 s after the
/// burst, it leaves its smoke behind and goes. Its first child is released into the world in its first
/// frame.
class meteoritePiece : public platform::Component {
  public:
    static constexpr float kStunSeconds = 1.5f;
    static constexpr float kLifetime = 6.0f;

    /// The FRAGMENTS mission has been counted.
    bool hit = false;
    /// Left behind when the piece goes (scene data).
    platform::Ref<platform::GameObject> smokeEffect;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    const platform::MethodTable& Methods() const override;

    /// Arms "DestroyPiece".
    void InvokeDestroyer();
    void DestroyPiece();

  private:
    bool gone_ = false;
};
