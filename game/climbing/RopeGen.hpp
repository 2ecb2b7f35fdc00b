#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class CogController;
class EnemyGen;
class RacoonAnim;
class RopeController;

/// The rope system of the game scene: builds the character with the rope it hangs from (at creation and
/// after each revive), cuts, burns and lets go of that rope, and strings the gear ropes with their smoke
/// puffs between linked gears. Its first four children hold, in this order, the live ropes, the pooled gear
/// ropes, the live smoke puffs and the pooled ones.
class RopeGen : public platform::Component {
  public:
    /// Set at creation; each load of the game scene replaces it.
    static RopeGen* Instance;

    /// A rope object: RopeController, LineRenderer and Animator.
    platform::Template RopePrefab;
    platform::Template GearsRopePrefab;
    /// Only its rotation counts: a new character gets it.
    platform::Template rope_piece;
    /// The character: its root carries a body, a hinge and a distance joint; RacoonAnim sits on a child.
    platform::Template character;
    /// The live character.
    platform::Ref<RacoonAnim> raccoonRef;
    platform::Template ropeSmoke;
    /// The kill floor, handed to every new character; may be absent.
    platform::Ref<platform::Transform> lava;
    /// The hazard scheduler, told of every new character; may be absent.
    platform::Ref<EnemyGen> enemyGen;
    /// The rope the live character hangs from (its upper part after a cut).
    platform::Ref<RopeController> CurrenCharacterRope;
    platform::Ref<platform::Transform> activeRopes;
    platform::Ref<platform::Transform> ropesPool;
    platform::Ref<platform::Transform> activeSmoke;
    platform::Ref<platform::Transform> smokePool;
    // Working values of a gear rope's build.
    platform::Vector2 start;
    platform::Vector2 end;
    platform::Vector3 cross;
    platform::Vector3 spawnPos;
    platform::Vector3 spawnRot;
    platform::Vector3 smokeScale;
    float ropeOffset = 0.5f;
    float ropeAngle = 0.0f;
    platform::Ref<platform::Transform> tempRopeSmoke;
    platform::Ref<RopeController> rope;
    platform::Ref<RopeController> GearsRope;

    /// Needs its four holder children before it is created: it builds the character at once.
    void Awake() override;
    void OnDestroy() override;

    /// A new character on a new rope, handed to the hazard scheduler and the swipe input.
    void SpawnRopeForCurrentCharacter();
    /// A new rope object under the live-ropes holder, at this object's position.
    RopeController* InstantiateRope();

    /// Cuts the character's rope at segment (-1: entry 15). Nothing without a rope system.
    static void BreakCharacterRope(int segment);
    /// Burns the character's rope up to segment - 1 entries from the bottom (-1: 14).
    static void BurnCharacterRope(int segment);
    /// Lets the character's rope float away (space).
    static void RemoveCharacterRopeGravity();
    void BreakCurrentCharacterRope(int segment);
    void BurnCurrentCharacterRope(int segment);
    void RemoveCurrentCharacterRopeGravity();

    /// Strings a gear rope from cog1 (the gear in progress) to cog2 (the gear just tapped) with a smoke
    /// puff at its middle, and marks which side of each wheel now carries a rope.
    RopeController* SpawnRopeBetweenPoints(CogController* cog2, CogController* cog1,
                                           platform::Color comboColor);
    /// A pooled gear rope made active again, or a new one; under the live-ropes holder.
    RopeController* InstantiateGearsRope();
    /// The gear went back to its pool: no live gear rope follows its wheel any longer.
    void ReleaseGear(const CogController& cog);

    static platform::Vector2 Lerp(platform::Vector2 start, platform::Vector2 end, float percent);
    /// Degrees 0..360 of the direction from p1 to p2, counter-clockwise from the x axis.
    static float AngleBetween(platform::Vector3 p1, platform::Vector3 p2);

  private:
    void HandToRunController();
    void SpawnSmoke(platform::Vector2 from, platform::Vector2 to);
};
