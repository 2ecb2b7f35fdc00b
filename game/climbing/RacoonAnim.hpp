#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/models/Constants.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Collision2D;
class GameObject;
class Material;
class ParticleSystem;
class SkeletonAnimation;
class SkeletonRagdoll2D;
struct SkeletonEvent;
}  // namespace platform

class EnemyGen;
class SwipeController;
class bubble;
class lavaEnemie;

/// The player character: the raccoon hanging from its rope. Lives on the skeleton object (child 0 of the
/// character's root); the root carries the body, the collider, the two joints that hang it from the rope and
/// the RaccoonCollision relay. It runs the character's life (alive, stunned, dead), its deaths by type, hits
/// against walls and hazards, its skeletal animations and their events, the ragdoll at death, the fire glow
/// near the kill floor, the burn and poison looks, and its three sounds; and over a run the air meter
/// underwater, the water and space looks, the tail set-up, the teleport, the revive shield with the hand-over
/// from the dead character, the cloth smoke and the wall-hit easter egg.
///
/// Root children: 0 this skeleton, 1 the tail (a renderer), 2 to 9 particle systems (stun stars, wood chips,
/// big wood chips, breath bubbles, big bubbles, one stopped at start, teleport sparks, rock bits).
class RacoonAnim : public platform::Component {
  public:
    /// One row of the death-type table: what a death of that type plays and sounds like, and the time-out,
    /// ragdoll gravity and ragdoll flag its hazard passes.
    struct DeathType {
        std::string_view type;
        /// The animation field played.
        std::string RacoonAnim::*animation;
        /// The deaths sound's "DEATHS" value.
        float deathsValue;
        /// "DEATHS" returns to 0 shortly after (the shark's bite).
        bool resetsDeathsValue;
        float timeOut;
        float gravity;
        bool ragdoll;
    };
    /// The row of a death type (exact, case-sensitive), or null.
    static const DeathType* FindDeathType(std::string_view type);

    // Animation names (scene data).
    std::string swipeRightAnim;
    std::string swipeLeftAnim;
    std::string idleAnim;
    std::string hitAnim;
    std::string hitBigAnim;
    /// Played when a stun begins.
    std::string hitStoneAnim;
    /// Played when a stun ends and when a teleport ends.
    std::string hitWakeAnim;
    std::string shock;
    /// The general death animation.
    std::string iniDead;
    /// The final dead pose, played when a death animation ends.
    std::string dead;
    std::string drown;

    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    bool isDead = false;
    /// What killed it ("rock", "drown", "shark", ...); empty while alive.
    std::string deathType;
    /// Stunned: swipes do not push it, hits are ignored.
    bool isUnconscious = false;
    bool isPoison = false;
    bool isInWater = false;
    bool isInBubble = false;
    /// Shield or revive shield.
    bool isInShield = false;
    bool shieldToEnd = false;
    /// Air used up: 0 full breath, 1 drowned. Written only through ApplyAir.
    float airMeter = 0.0f;
    /// Seconds of air per 0.06 of the meter, from the breath upgrade; -1 until the economy is read.
    float breathLongerUpgradeLevel = -1.0f;
    /// The air bubble the character is in.
    platform::Ref<bubble> bubl;
    /// Gravity scale of the ragdoll applied after death.
    float ragdollGravity = 1.0f;
    /// Whether the ragdoll is applied when the death animation ends.
    bool activeRagdoll = true;
    /// The kill floor whose height drives the fire glow; may be absent.
    platform::Ref<platform::Transform> lava;
    /// Scene data: the tail set-up's weights (10 for the base, then 10 down to 1) are times this, so the
    /// tail's share of the character's weight is the scene's to choose.
    float tailMassScale = 1.0f;
    /// Shared materials of the body and the tail.
    std::shared_ptr<platform::Material> racoonMat;
    std::shared_ptr<platform::Material> tailMat;
    /// Clamp range of the fire glow, world units.
    float glowMinDistance = 0.0f;
    float glowMaxDistance = 9.0f;
    /// The lava geyser whose distance drives the glow; none when no geyser is up.
    platform::Ref<lavaEnemie> currentLavaEnemy;
    platform::Ref<platform::ParticleSystem> stars;
    platform::Ref<platform::ParticleSystem> woodChips;
    platform::Ref<platform::ParticleSystem> woodChips2;
    platform::Ref<platform::ParticleSystem> bubbles;
    platform::Ref<platform::ParticleSystem> bubbles2;
    platform::Ref<platform::ParticleSystem> teleportPs;
    platform::Ref<platform::ParticleSystem> rocks;
    /// The cloth smoke (scene data).
    platform::Ref<platform::ParticleSystem> smoke;
    /// Last contact point (x and y replaced at each hit).
    platform::Vector3 woodPos;
    platform::Template spaceColliders;
    bool isTeleporting = false;
    platform::Vector3 teleportEndPos;
    float teleportMult = 0.0f;
    /// The swipe input that pushes this character.
    platform::Ref<SwipeController> swipe;
    /// The hazard scheduler (stage start heights, bubble sound), from the rope system.
    platform::Ref<EnemyGen> enemyGen;
    /// The main canvas's animator; plays "dead" at death.
    platform::Ref<platform::Animator> CanvasAnim;
    platform::Ref<platform::GameObject> airGauge;
    platform::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color fireColor{1.0f, 0.6f, 0.4f, 1.0f};
    platform::Color waterColor{0.0f, 0.31f, 1.0f, 1.0f};
    platform::Color fartColor{0.0f, 1.0f, 0.31f, 1.0f};
    platform::Color burnColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Ref<platform::SkeletonRagdoll2D> ragdoll2D;
    /// After a revive: the dead character this one replaces.
    platform::Ref<RacoonAnim> deadRaccoon;
    int leftHitsCount = 0;
    int rightHitsCount = 0;
    bool hitLeft = false;
    bool hitRight = false;
    bool vexleyEaster = false;
    float rightHitsTimer = 0.0f;
    float leftHitsTimer = 0.0f;
    /// Clothes worn; the wardrobe counts them.
    int numberOfEquipedItems = 0;
    std::string hitWall = "event:/Gameplay/General/Hit Wall";
    platform::EventInstance hitWallEv;
    platform::ParameterInstance hitParam;
    platform::ParameterInstance ambParam;
    std::string deaths = "event:/Gameplay/Deaths/Deaths";
    platform::EventInstance deathsEv;
    platform::ParameterInstance ropeParam;
    platform::ParameterInstance deathsParam;
    std::string unconsciousSound = "event:/Gameplay/General/Unconscious";
    platform::EventInstance unconsciousEv;
    platform::ParameterInstance unconsciousStopParam;
    float lavaFire = 0.0f;
    float lavaEnemyFire = 0.0f;

    /// The breath factor of upgrade level 0, used until the economy has been read.
    static constexpr float kBaseBreath = 0.7f;
    /// Air used per second underwater, divided by the breath factor.
    static constexpr float kAirPerSecond = 0.06f;
    static constexpr float kAirBackPerSecond = 0.25f;
    /// The upgrade that lengthens the breath, and the hidden hair of the wall-hit easter egg.
    static constexpr const char* kBreathUpgradeId = Constants::STORE_UPGRADE_BREATHE_LONGER_ID.data();
    static constexpr const char* kVexleyHairId = Constants::STORE_CLOTH_VEXLEYETE.data();
    /// The breath factor of an upgrade level (0 to 6).
    static float BreathFactorOf(int level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    bool getDead() const { return isDead; }
    /// The death step: the character dies with the type's animation and sound, the run stops, the camera
    /// shakes and the run's reports go out. timeOut: seconds before the game-over steps; gravity and
    /// setRagdoll: the ragdoll applied when the death animation ends. A dead character ignores it.
    void setDead(float timeOut, const std::string& type, float gravity, bool setRagdoll);
    /// Stuns for time game seconds (a running stun restarts with the new time).
    void SetUnconsious(float time);
    void StopUnconsiousness();
    /// An electrocuted dead character: dead pose, ragdoll, burnt look.
    void IdleShock();
    /// Dead, with the burn look.
    void initBurn();
    void initFartPoison();
    /// "ROPE" of the deaths sound for 0.05 s.
    void SetRopeSoundParam(float param);
    void ResetRopeSoundParam();
    void SwipeRightAnim();
    void SwipeLeftAnim();
    void IdleAnim();
    /// The hit handling of every contact of the root.
    void collisionEnter(const platform::Collision2D& collision);
    void ResetDeathsParam();
    /// The geyser that now drives the glow, or none.
    void SetLavaEnemy(lavaEnemie* enemy);

    /// The stage changed: water mode underwater, out of the water in the forest, space mode in space.
    void InvalidateStage();
    /// Water mode once the underwater start height is passed; until then it retries every second.
    void beginWater();
    /// Space mode once the space start height is passed; until then it retries every second.
    void beginSpace();
    /// The revive shield: on now, off 4.1 s later.
    void InitRevive();
    void Revive();
    /// Flies the character to a world point over 10 frames (the teleport power).
    void teleport(platform::Vector3 p);
    /// The air meter's value with its looks: the body's "_air" and the breath bubbles' count.
    void ApplyAir(float a);
    /// The breath factor in use: the upgrade's once read, the level-0 one until then.
    float BreathFactor() const;
    /// Reads the breath factor from the economy when it is running.
    void ReadBreathFactor();
    /// A puff of smoke at the cloth slot of a type ("Head", "Tail", ...); colour (0, 0, 0, 0) means the
    /// normal tint. A type without a slot does nothing.
    void ClothSmoke(const std::string& type, platform::Color smokeColor);
    /// One wall hit toward the easter egg: ten on one side, then ten on the other.
    void VexleyHitWall();
    /// The easter egg's reward: the hidden hair, given when not owned, and worn.
    void ApplyVexleyHair();

    /// Routines of the looks, started by name with their duration.
    platform::Routine Burn(float duration);
    platform::Routine FartPoison(float duration);
    platform::Routine Water(float duration);
    platform::Routine outWater(float duration);

  private:
    void Play(const std::string& animation);
    void SetTint(platform::Color color);
    void SetBothFloat(const char* name, float value);
    void SetBothColor(const char* name, platform::Color color);
    void OnSkeletonEvent(const platform::SkeletonEvent& e);
    void ApplyRagdoll();
    void HitSound(float hit, float volume);
    platform::Routine ResetHitSound();
    void ContactParticles(const std::string& tag, platform::Vector3 point, bool big);
    void FireGlow();
    void AirMeterStep(float dt);
    void TeleportStep();
    void EasterTimers(float dt);
    void LeaveWater();
    void SpaceMode();
    void TailSetUp();
    void ReviveHandOver();
    void OnEconomyReady();
    /// What follows a death: the kill floor and the gears stop, and the revive offer opens or the
    /// game-over step comes after timeOut seconds.
    void StopTheRun(float timeOut);
    platform::GameObject* Root() const;
    platform::ParticleSystem* RootParticles(int child) const;

    platform::Subscription skeletonEvents_;
    platform::Subscription ragdollReady_;
    platform::Subscription economyReady_;
    bool inSpace_ = false;
};
