#pragma once

#include <string>

#include "game/hazards/HazardDeath.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class SkeletonAnimation;
class Transform;
}  // namespace platform

class EnemyGen;
class beamOvni;

/// The UFO of space. It flies in from one side to one of three lanes above the character and shoots its
/// beam down one to three times, moving to another lane between shots; a character caught in the beam is
/// drawn up into it, shrunk and carried away. After its last shot, or with its catch, it flies off and the
/// next UFO is armed. It lives on the first child of its template's root and moves that root; its own
/// first child is the beam.
///
/// Its object carries an animator (on its second child, the saucer, which carries the skeleton)
/// ("getSpeed_R", "getSpeed_L", "stop_R", "stop_L").
class ovni : public platform::Component {
  public:
    /// The kill of the abduction.
    static const HazardDeath death;
    /// Where it hovers, the lanes, and where it enters and leaves.
    static constexpr float kHoverY = 3.2f;
    static constexpr float kLaneX = 2.0f;
    static constexpr float kOffX = 6.0f;
    /// Height into space over which its flights speed up to full.
    static constexpr float kSpeedUpMeters = 500.0f;

    // Skeletal animations (scene data): hovering, shooting.
    std::string flyIdle;
    std::string shoot;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    platform::Ref<platform::Animator> anim;
    /// The root's position in a flight; the caught character's local position in an abduction.
    platform::Vector3 tempPos;
    platform::Vector3 iniPos;
    platform::Vector3 finalPos;
    platform::Vector3 iniScale;
    platform::Vector3 finalScale;
    platform::Quaternion tempRot;
    platform::Quaternion finalRot;
    /// Progress of the current leg or beam.
    float t = 0.0f;
    /// Length factor of the current beam.
    float tMultiplier = 1.0f;
    bool side = false;
    bool flying = false;
    bool shootingBeam = false;
    /// The current flight leaves the screen; it is destroyed when the flight ends.
    bool toDestroy = false;
    bool right = false;
    /// The second abduction leg: drawing the character up.
    bool caught2 = false;
    bool caught = false;
    /// The abducted "Player"-tagged object.
    platform::Ref<platform::GameObject> raccoon;
    /// Beams shot so far, 0 to 3.
    int timesShot = 0;
    platform::Ref<platform::GameObject> beam;
    platform::Ref<EnemyGen> enemyGen;
    /// Stage threshold 3: where space begins.
    float meters = 0.0f;
    std::string ovniSound = "event:/Gameplay/Enemies/Ovnis";
    platform::EventInstance ovniEv;
    platform::ParameterInstance animationParam;
    platform::ParameterInstance attackParam;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Shows the beam (armed by name once it has braked).
    void shootBeam();
    /// The beam's trigger was entered.
    void triggerEnter(platform::Collider2D* other);
    /// The beam closed without a catch: leave, or move to another lane and shoot again.
    void beamEnd();
    void newPosition();
    void moveOut();
    /// moveOut from where it is now.
    void moveOutEnd();
    void SetBeamSoundParameter(float value);

    /// The flights' speed-up factor at a height: 0 where space begins, 1 at kSpeedUpMeters above.
    float Progress() const;

  private:
    platform::Transform* Root() const;
    beamOvni* Beam() const;
    void Fly(float dt);
    void Abduct(float dt);
    void Play(const char* state);

    bool gone_ = false;
};
