#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class LineRenderer;
class Material;
class Rigidbody2D;
}  // namespace platform

class CogController;

/// One rope, drawn as a line through its links: either the character's rope (a hook and 25 hinged links
/// with the character at the end, or a part cut off it) or a short gear rope strung between two linked
/// gears, which draws itself in, follows its gears, draws out and goes back to the rope system's pool.
/// Lives on a rope object with a LineRenderer and an Animator; the links are children of that object.
class RopeController : public platform::Component {
  public:
    /// Links of the character's rope under its hook.
    static constexpr int kCharacterPieces = 25;
    /// Entries of a gear rope: the hook, 14 links and the end link.
    static constexpr int kGearRopeEntries = 16;

    /// The working parts exist.
    bool IsInflated = false;
    /// The links are placed and the line sized.
    bool IsSetup = false;
    platform::Template HookPrefab;
    platform::Template RopePiecePrefab;
    platform::Template RopeAnimPiecePrefab;
    platform::Template FirePrefab;
    platform::Ref<platform::LineRenderer> Line;
    /// Entry 0 is the hook, then the links from top to bottom.
    std::vector<platform::Ref<platform::Transform>> RopePiecesTransforms;
    /// The line's own material.
    std::shared_ptr<platform::Material> ropeMaterial;
    int shaderTime = 0;
    int shaderInverse = 0;
    int shaderColor = 0;
    int shaderSegments = 0;
    platform::Ref<platform::Animator> Animator;
    /// Draw-in progress of a gear rope, -1 hidden to 1 fully drawn.
    float time = -1.0f;
    bool updateStartAnimation = false;
    bool updateEndAnimation = false;
    /// The linked gears' inner wheels; forgotten once they leave the screen.
    platform::Ref<platform::Transform> gear1Transform;
    platform::Ref<platform::Transform> gear2Transform;
    float tempGear1Y = 0.0f;
    float tempGear2Y = 0.0f;
    platform::Vector3 tempHookPos;
    /// A character rope or a part cut off it: never pooled.
    bool characterRope = false;
    bool shouldEnable = false;
    bool shouldPool = false;
    /// Entries the line is drawn through.
    int ropePiecesNumber = 0;
    /// The gear that started this gear rope's link.
    platform::Ref<CogController> currentGear;
    platform::Ref<platform::Transform> hook;
    platform::Ref<platform::Transform> currentRopePiece;
    platform::Ref<platform::Transform> newRopePiece;
    platform::Vector3 tempVector;
    platform::Quaternion tempQua;
    float percent = 0.0f;
    int segments = 15;
    int k = 0;

    void Awake() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Takes the line and the animator, starts an empty entry list.
    void Inflate();
    /// Builds the hook and the 25 links at this rope's x and hangs the character from the last link, with
    /// its distance joint to the hook. Nothing when already inflated.
    void SpawnRopeForCharacter(platform::GameObject* character);
    /// Cuts below entry breakSegment: its hinge goes, and it and every entry after it leave this rope and
    /// are returned in order. Empty (nothing cut) unless the rope is set up and 1 <= breakSegment < the
    /// entries drawn.
    std::vector<platform::Ref<platform::Transform>> Break(int breakSegment);
    /// Makes this rope draw the given entries (a part cut off another rope). Nothing when already inflated.
    void SpawnWithPieces(std::vector<platform::Ref<platform::Transform>> pieces, int piecesNumber);
    /// Sets fire to the links from the bottom up, one every 0.15 s of game time, then cuts the rope where
    /// the fire stops (untilSegment entries above the current bottom).
    platform::Routine Burn(int untilSegment);
    /// Starts Burn with segment - 1.
    void BurnUntilSegment(int segment);
    /// Lets the rope float away in space: every link rises slowly, the hook comes loose, and the rope
    /// object is destroyed 10 s later.
    void RemoveGravity();
    /// A character rope destroys its object (links included); a gear rope goes back to the pool.
    void DestroyImmediate();
    /// true: plays the rope's animation; false: DestroyImmediate.
    void DestroyRope(bool animated);
    /// Turns the animator on.
    void Animate();

    /// Places this gear rope between two points (world, z ignored) at ropeAngle degrees, tinted by
    /// comboColor, following the two wheels. A pooled rope moves its links into place; a new one builds
    /// them. spawnPos is scratch.
    void SpawnRopeBetweenPoints(platform::Vector3 start, platform::Vector3 end, float ropeAngle,
                                platform::Color comboColor, platform::Vector3& spawnPos,
                                CogController* gearScript, platform::Transform* gear1,
                                platform::Transform* gear2);
    /// Raised by the entry animation: the rope draws itself in.
    void StartAnimationandEnter();
    /// The first gear left early: the rope draws itself out. Nothing when already drawing out or pooled.
    void EndAnimationandExit();
    /// Back to the rope system's pool, hidden and reset.
    void PoolRope();
    /// The gear of this wheel went back to its pool: the rope no longer follows the wheel, and its end
    /// there moves on with the walls. Nothing when the wheel holds neither end.
    void ReleaseWheel(const platform::Transform* wheel);

    static platform::Vector2 Lerp(platform::Vector2 start, platform::Vector2 end, float percent);
    static float Remap(float value, float from1, float to1, float from2, float to2);
    /// "_segments" for a gear rope whose ends are length world units apart.
    static float SegmentsFor(float length);

  private:
    void FollowGears();
    void ShiftEntryY(int entry, float dy);
    void DrawLine();
    platform::Rigidbody2D* BodyOf(int entry) const;
    /// World positions of the first count entries into drawPoints_ (drawEntries_ null where gone); false
    /// when some entry is gone.
    bool WorldPoints(int count);
    // An end whose gear went back to its pool: it scrolls with the other wheel, as both walls move alike.
    bool gear1Pooled_ = false;
    bool gear2Pooled_ = false;
    // Scratch of DrawLine, kept to spare a per-frame allocation.
    std::vector<platform::Transform*> drawEntries_;
    std::vector<platform::Vector3> drawPoints_;
    std::vector<float> drawX_;
    std::vector<float> drawY_;
    std::vector<float> drawZ_;
};
