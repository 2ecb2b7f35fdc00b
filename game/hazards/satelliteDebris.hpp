#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class GameObject;
}  // namespace platform

class EnemyGen;
class drone;
class droneElectricity;

/// A wrecked satellite that drifts across the screen below the character, bobbing up and down, with two
/// drones that raise an electric ray between them every few seconds. The ray kills (it electrocutes the
/// body and holds still while it fries); a drone bumped into explodes and ends the ray for good. The next
/// satellite is armed once per satellite: when it loses its ray, or when it leaves if it never did.
///
/// Children: 0 and 1 the drones, 2 the ray.
class satelliteDebris : public platform::Component {
  public:
    /// Where a pass starts and ends (x) and the height its bobs centre on.
    static constexpr float kEdgeX = 4.5f;
    static constexpr float kRestY = -3.4f;
    /// Depth of space over which the satellite speeds up, meters.
    static constexpr float kDepth = 650.0f;

    platform::Ref<droneElectricity> electricity;
    platform::Ref<drone> drone1;
    platform::Ref<drone> drone2;
    /// The current world position.
    platform::Vector3 tempPos;
    /// x: the pass's start and end; y: the current bob's start and end.
    platform::Vector3 iniPos;
    platform::Vector3 finalPos;
    /// The pass runs left to right.
    bool side = false;
    /// The next bob goes up.
    bool up = false;
    /// The ray still exists.
    bool electric = true;
    /// A body is being electrocuted: the satellite holds still.
    bool fried = false;
    /// Pass progress, bob progress, electrocution hold progress; each 0 to 1.
    float t = 0.0f;
    float a = 0.0f;
    float f = 0.0f;
    /// The electrocuted body.
    platform::Ref<platform::GameObject> raccoon;
    platform::Ref<EnemyGen> enemyGen;
    /// The height where space begins, taken at creation.
    float meters = 0.0f;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Raises the ray (both drones start their attack) and arms its end.
    void Attack();
    /// Lowers the ray and arms the next one; nothing while a body fries or once the ray is gone.
    void endAttack();
    /// A drone has raised its emitter: the ray starts.
    void activateElect();
    void stopDrones();
    /// A drone was bumped: the ray is gone for good and the next satellite is armed.
    void destroyElect();
    /// The ray caught this body.
    void electrocution(platform::GameObject* body);

    /// The bob's easing, e(0) = 0, e(1) = 1.
    static float Ease(float x);
    /// The progress factor into space, not clamped.
    float Progress() const;

  private:
    bool gone_ = false;
};
