#pragma once

#include <memory>
#include <string>

#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Collider2D;
class GameObject;
class Material;
}  // namespace platform

class TutorialHelpBird;

/// The rising kill floor of one stage kind (underground lava, underwater water, forest fire, sky smoke).
/// Lives on one child of the scene's "KillFloor" object; only one floor is active at a time. It rises ever
/// faster once the run starts, kills the character on contact, stops at a death, sinks back at a revive,
/// and at the end of its stage sinks away and hands its speed to the next stage's floor.
class LavaController : public platform::Component {
  public:
    /// Base height of the floor (world units); shifted by the clamp, the revive sink and nothing else.
    float yOffset = 0.0f;
    /// Speed at the moment of Stop, where the stop ramp starts.
    float endSpeed = 0.0f;
    /// The floor may move; set by the run start and by the hand-over, cleared when its stage ends.
    bool canMove = false;
    /// The stop ramp after a death is running.
    bool stop = false;
    /// The floor's stage has ended; it is sinking away.
    bool end = false;
    /// The revive sink and speed ramp are running.
    bool restart = false;
    /// The revive sink is over and the speed ramp has begun; a run has one revive, so never cleared.
    bool resumeSpeed = false;
    /// The rise is held (the shield power); the speed still grows.
    bool pause = false;
    /// Rise speed, world units per second (scene data on the first floor, handed on to the others).
    float speed = 0.0f;
    /// Growth of speed per second (scene data).
    float speedMulti = 0.0f;
    /// Total rise so far, world units.
    float distanceUp = 0.0f;
    /// The displayed height of the last moving frame, meters.
    float lastFrameAnimPoints = 0.0f;
    /// The floor's y when its stage ended.
    float endY = 0.0f;
    /// Seconds into the revive speed ramp.
    float resumeSpeedAlpha = 0.0f;
    /// Speed at the moment of Stop, where the revive ramp ends.
    float tempSpeed = 0.0f;
    /// Seconds into the stop ramp.
    float stopAlpha = 0.0f;
    /// The flame put on a burnt character (underground and forest).
    platform::Template firePrefab;
    /// The underwater, forest and sky floors; each floor reads the one that follows it.
    platform::Ref<platform::GameObject> water;
    platform::Ref<platform::GameObject> forest;
    platform::Ref<platform::GameObject> sky;
    /// The floor's kind: exactly one is set (scene data).
    bool undergroundLava = false;
    bool waterLava = false;
    bool forestLava = false;
    bool skyLava = false;
    /// 0 underground, 1 underwater, 2 forest, 3 sky; set in the first frame.
    int lavaNumber = 0;
    /// The floor rises only while the displayed height is above startMeters + 20.
    float startMeters = 0.0f;
    /// The floor that takes over at the end of this one's stage, or none.
    platform::Ref<platform::GameObject> nextKillFloor;
    /// The tutorial raise is running.
    bool raiseLavaTut = false;
    /// Speed of the tutorial raise, falling by 1/3 per second.
    float raiseLavaMulti = 3.0f;
    /// Told to go on when the tutorial raise ends.
    platform::Ref<TutorialHelpBird> tutScript;
    /// The underground body's material in low graphics (scene data).
    std::shared_ptr<platform::Material> lowQuality;
    /// The underwater body's own material instance.
    std::shared_ptr<platform::Material> currentMat;
    platform::Vector3 tempVector;
    platform::Vector3 tempVector2;
    /// The displayed height at which this floor's stage ends.
    float killFloorMeters = 0.0f;
    std::string lavaSound = "event:/Gameplay/Enemies/LAVA";
    std::string waterSound = "event:/Gameplay/Enemies/Bubbles";
    std::string forestSound = "event:/Gameplay/Enemies/Forest Fire";
    std::string skySound = "event:/Gameplay/Enemies/Smoke";
    platform::EventInstance killFloorEv;
    /// "DISTANCE" of killFloorEv, and "PAN" (underground only).
    platform::ParameterInstance distanceParam;
    platform::ParameterInstance panParam;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// A death: the stop ramp starts from the current speed.
    void Stop();
    /// A revive: the floor sinks out of view, then regains its speed at death over 10 s.
    void Restart();
    /// "PAN" of the floor's sound, -1 left to 1 right; nothing without a sound.
    void SetPanParam(float pan);
    /// Raises the floor into view for the tutorial, which is told to go on when it is there.
    void iniRaiseLavaTutorial(TutorialHelpBird* script);

    /// The death type this floor's kind kills with: "burn", "bubbles" or "smoke".
    std::string DeathType() const;

  private:
    void Move(float dt, float animPoints);
    void StopRamp(float dt);
    /// Returns true when this floor handed over and is going.
    bool EndOfStage(float animPoints);
    void ReviveRamp(float dt);
    void TutorialRaise(float dt);
    void UpdateSoundDistance();
    void PlaceAtY(float y);
    float WorldY() const;
};
