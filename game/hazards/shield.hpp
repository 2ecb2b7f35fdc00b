#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Animator;
}  // namespace platform

class RacoonAnim;

/// The shield power's bubble on the character's root. While it is up its collider stands in for the
/// character's body, the root is tagged "Shield" (hazards that look for "Player" leave it alone) and every
/// touch makes the hit sound; a touch during the idle animation also shows the hit.
///
/// Its animator plays "shield_hit" and "shield_end" and an idle state; the end of the start animation
/// calls setIdle and the end of "shield_end" calls destroyShield.
class shield : public platform::Component {
  public:
    platform::Ref<platform::Animator> anim;
    /// The idle animation runs, so a hit may be shown.
    bool idle = false;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    const platform::MethodTable& Methods() const override;

    /// The power starts; the shield is already a child of the character's root.
    void startShield();
    /// The power ends: the end animation plays, and its event takes the shield away.
    void endShield();
    void setIdle();
    /// The root's body comes back; the character stays shielded when a new shield took over meanwhile.
    void destroyShield();

  private:
    platform::GameObject* Root() const;
    RacoonAnim* Character() const;
    static void SetRootCollider(platform::GameObject* root, bool on);
};
