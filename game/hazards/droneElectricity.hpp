#pragma once

#include "game/hazards/HazardDeath.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace platform

class satelliteDebris;

/// The electric ray between the satellite's drones. Its animations ("start_electricity", "electricity",
/// "end_electricity") call `Elect` when the arc is up and `endElect` when it has died away; its trigger is
/// on only while the arc is up. A "Player" body that enters it is electrocuted: held, smoking, and killed
/// unless already dead. A shielded character carries another tag and passes through.
class droneElectricity : public platform::Component {
  public:
    /// The kill of the ray.
    static const HazardDeath death;

    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<satelliteDebris> droneParent;
    platform::Ref<platform::BoxCollider2D> colliderRay;
    /// A smoke line left rising from the electrocuted body (scene data).
    platform::Template smoke;

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// Called by the satellite.
    void startElect();
    void stopElect();
    /// Animation events.
    void Elect();
    void endElect();

  private:
    void SetTrigger(bool on);
};
