/*
 * Builds, draws, cuts, burns and retires a rope made of hinged links, in two forms. A character
 * rope hangs from a hook and carries a character on its last link; a gear rope stretches between
 * two wheels and follows them. Both keep their entries in RopePiecesTransforms, hook first, and
 * Update redraws the line through them once IsInflated and IsSetup are set. A cut hands the lower
 * links over as a list that another rope can adopt. At the end a character rope is destroyed,
 * while a gear rope is pooled with its links kept, ready for another SpawnRopeBetweenPoints.
 */
#include "game/climbing/RopeController.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/climbing/CogController.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/RopePieceController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"

namespace {

using platform::Vector2;
using platform::Vector3;

// The character rope hangs from a hook near the top of the play framing; links are 0.29 apart.
constexpr float kHookY = 5.73f;
constexpr float kPieceStep = 0.29f;
// The character sits below the last link: its offset plus one step, plus 5.74, less 1.
constexpr float kCharacterOffset = 5.74f - 1.0f;
constexpr float kCharacterZ = -2.0f;
constexpr Vector2 kCharacterHingeAnchor{0.0f, -0.26f};
constexpr float kGearRopeZ = 1.0f;
// A gear rope stops following a wheel that has climbed out of the top of the screen.
constexpr float kWheelLeaveY = 9.0f;
// A gear rope whose links all lie this low has scrolled out of the bottom.
constexpr float kPoolBelowY = -7.0f;
// Units of "_time" per second: the sweep between -1 and 1 takes about one second.
constexpr float kDrawRate = 2.0f;
constexpr float kFireStepSeconds = 0.15f;
constexpr float kDestroyAfterRelease = 10.0f;

// Throws with the object's and the component's name, so a wrongly set up prefab fails while the
// rope is being built and not at a later null pointer.
template <class T>
T& Required(const platform::GameObject& object, const char* what) {
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("RopeController: \"" + object.name() + "\" needs a " + what);
    }
    return *component;
}

// A rope entry built under the rope object and moved to a world point; it keeps the template's rotation.
platform::Transform* Place(const platform::Template& prefab, platform::Transform* rope, Vector3 position) {
    platform::GameObject* object = platform::Object::Instantiate(prefab, rope);
    object->transform()->SetPosition(position);
    return object->transform();
}

}  // namespace

// Linear in the length: 6.5 units give 10 segments and 11.5 units give (5 * 9 / 5) + 10 = 19.
float RopeController::SegmentsFor(float length) {
    return (length - 6.5f) * 9.0f / 5.0f + 10.0f;
}

// The percent is a fraction and is not clamped: 0 gives start, 1 gives end, and values outside
// that range run past the ends.
Vector2 RopeController::Lerp(Vector2 start, Vector2 end, float percent) {
    return start + (end - start) * percent;
}

// Maps linearly without clamping: 5 in the range 0 to 10 becomes 30 in the range 20 to 40. The
// bounds from1 and to1 must differ, as their difference is the divisor.
float RopeController::Remap(float value, float from1, float to1, float from2, float to2) {
    return (to2 - from2) * ((value - from1) / (to1 - from1)) + from2;
}

// The ids are looked up once because Update writes "_time" on every animated frame. This has to
// run before a gear rope is spawned, which already writes through them.
void RopeController::Awake() {
    shaderTime = platform::Material::PropertyToID("_time");
    shaderInverse = platform::Material::PropertyToID("_inverse");
    shaderColor = platform::Material::PropertyToID("_Color");
    shaderSegments = platform::Material::PropertyToID("_segments");
}

// Shared first step of every spawn. The line is required, but the Animator may be absent, so its
// users test it first. It empties the entry list, so entries must be added after this call.
void RopeController::Inflate() {
    Line = &Required<platform::LineRenderer>(*gameObject(), "LineRenderer");
    Animator = GetComponent<platform::Animator>();
    ropeMaterial = Line->material();
    RopePiecesTransforms.clear();
    IsInflated = true;
}

// Null when the link has been destroyed or has no body; an index outside the list throws from
// at().
platform::Rigidbody2D* RopeController::BodyOf(int entry) const {
    platform::Transform* t = RopePiecesTransforms.at(static_cast<std::size_t>(entry)).Get();
    return t != nullptr ? t->GetComponent<platform::Rigidbody2D>() : nullptr;
}

void RopeController::SpawnRopeForCharacter(platform::GameObject* character) {
    if (IsInflated) {
        return;
    }
    // Checked before Inflate, so a failed call leaves the rope unbuilt and a later call can still
    // succeed.
    if (character == nullptr) {
        throw std::logic_error("RopeController::SpawnRopeForCharacter: no character");
    }
    Inflate();
    characterRope = true;
    const float x = transform()->position().x;

    hook = Place(HookPrefab, transform(), {x, kHookY, 0.0f});
    hook->SetRotation(platform::Quaternion::identity());
    hook->localScale = {1.0f, 1.0f, 0.0f};
    RopePiecesTransforms.emplace_back(hook.Get());

    // Accumulated in single precision, as the rope has always been laid out.
    float offset = 0.0f;
    for (int i = 1; i <= kCharacterPieces; ++i) {
        offset -= kPieceStep;
        platform::Transform* piece = Place(RopePiecePrefab, transform(), {x, kHookY + offset, 0.0f});
        // Each link is set up with the body of the entry before it, so the links must be built in
        // order from the hook down.
        Required<RopePieceController>(*piece->gameObject(), "RopePieceController")
            .Setup(i, BodyOf(i - 1), false);
        RopePiecesTransforms.emplace_back(piece);
    }

    // The last link is at 5.73 + offset and the character at offset + 0.29 + 4.74, which puts it
    // 0.70 below that link.
    character->transform()->SetPosition({x, offset + kPieceStep + kCharacterOffset, kCharacterZ});
    auto& hinge = Required<platform::HingeJoint2D>(*character, "HingeJoint2D");
    hinge.SetConnectedBody(BodyOf(kCharacterPieces));
    hinge.SetConnectedAnchor(kCharacterHingeAnchor);
    // Besides the hinge on the last link, a second joint ties the character straight to the hook,
    // entry 0.
    auto& distance = Required<platform::DistanceJoint2D>(*character, "DistanceJoint2D");
    distance.SetConnectedBody(BodyOf(0));
    distance.SetConnectedAnchor(Vector2::zero());

    Vector3 position = transform()->position();
    position.z = 0.0f;
    transform()->SetPosition(position);
    ropePiecesNumber = static_cast<int>(RopePiecesTransforms.size());
    Line->SetPositionCount(ropePiecesNumber);
    IsSetup = true;
}

// Cuts above breakSegment: that link and everything below it leave this rope and are returned.
// With 5 entries, Break(3) keeps 0 to 2 and returns 3 and 4. A refused cut returns an empty list
// and changes nothing.
std::vector<platform::Ref<platform::Transform>> RopeController::Break(int breakSegment) {
    // The hook (entry 0) has no hinge to cut, and an index past the end names nothing.
    if (!IsSetup || breakSegment < 1 || breakSegment >= ropePiecesNumber ||
        breakSegment >= static_cast<int>(RopePiecesTransforms.size())) {
        return {};
    }
    const auto at = RopePiecesTransforms.begin() + breakSegment;
    if (platform::Transform* cut = at->Get()) {
        if (auto* hinge = cut->GetComponent<platform::HingeJoint2D>()) {
            // Off at once, so the next physics step already lets the lower part fall.
            hinge->SetEnabled(false);
            platform::Object::Destroy(hinge);
        }
    }
    std::vector<platform::Ref<platform::Transform>> lower(at, RopePiecesTransforms.end());
    RopePiecesTransforms.erase(at, RopePiecesTransforms.end());
    ropePiecesNumber = static_cast<int>(RopePiecesTransforms.size());
    // The line's count has to shrink with the list, or DrawLine could no longer upload the points
    // in one call and the removed links' points would stay in the line.
    Line->SetPositionCount(ropePiecesNumber);
    return lower;
}

// Makes this rope the owner of links that already exist, such as those Break returns. It counts as
// a character rope, so it follows no wheels and is destroyed at the end, not pooled.
void RopeController::SpawnWithPieces(std::vector<platform::Ref<platform::Transform>> pieces,
                                     int piecesNumber) {
    if (IsInflated) {
        return;
    }
    characterRope = true;
    // Must come before the list is taken over, since Inflate clears RopePiecesTransforms.
    Inflate();
    RopePiecesTransforms = std::move(pieces);
    ropePiecesNumber = piecesNumber;
    Line->SetPositionCount(piecesNumber);
    IsSetup = true;
}

// Climbs from the lowest link, lighting one fire per step, then cuts the rope. With 20 entries and
// untilSegment 5 it lights 19, 18, 17 and 16, and cuts at 15 after about 0.6 s. If untilSegment is
// larger than the entry count, every link is lit and no cut follows.
platform::Routine RopeController::Burn(int untilSegment) {
    const int n = static_cast<int>(RopePiecesTransforms.size());
    for (int i = n - 1; i >= 0; --i) {
        // Read again on each step, because the rope may have been cut during the wait.
        const int m = static_cast<int>(RopePiecesTransforms.size());
        if (i >= m) {
            // Cut meanwhile below the fire: nothing is left to burn here.
            co_return;
        }
        if (i <= m - untilSegment) {
            RopeGen::BreakCharacterRope(i);
            co_return;
        }
        platform::Transform* piece = RopePiecesTransforms[static_cast<std::size_t>(i)].Get();
        if (piece == nullptr) {
            co_return;
        }
        // The fire is a child of its link, so it moves along with it, also after a cut.
        platform::Object::Instantiate(FirePrefab, piece->position(), piece->rotation(), piece);
        co_await platform::WaitForSeconds(kFireStepSeconds);
    }
}

// Burn receives one less than the segment: 6 here lights four links and cuts at the fifth from the
// bottom.
void RopeController::BurnUntilSegment(int segment) {
    StartCoroutine("Burn", segment - 1);
}

// Lets the whole rope go: the links first, then the hook, which stops being kinematic and so no
// longer holds the rope up. Ten seconds later the rope is destroyed or pooled.
void RopeController::RemoveGravity() {
    for (int i = static_cast<int>(RopePiecesTransforms.size()) - 1; i >= 1; --i) {
        if (platform::Transform* piece = RopePiecesTransforms[static_cast<std::size_t>(i)].Get()) {
            if (auto* link = piece->GetComponent<RopePieceController>()) {
                link->RemoveGravity();
            }
        }
    }
    // BodyOf throws on an empty list, hence the test.
    if (!RopePiecesTransforms.empty()) {
        if (platform::Rigidbody2D* body = BodyOf(0)) {
            body->SetIsKinematic(false);
        }
    }
    Invoke("DestroyImmediate", kDestroyAfterRelease);
}

// Only gear ropes are reused; a character rope goes away with its object.
void RopeController::DestroyImmediate() {
    if (characterRope) {
        platform::Object::Destroy(gameObject());
    } else {
        PoolRope();
    }
}

// The animated form only switches the Animator on; the rope is neither destroyed nor pooled within
// this call.
void RopeController::DestroyRope(bool animated) {
    if (animated) {
        Animate();
    } else {
        DestroyImmediate();
    }
}

void RopeController::Animate() {
    if (Animator) {
        Animator->SetEnabled(true);
    }
}

// Serves both a new rope and one from the pool. IsInflated tells them apart: PoolRope leaves it
// set, so a pooled rope skips the building and only has its links moved.
void RopeController::SpawnRopeBetweenPoints(Vector3 start, Vector3 end, float ropeAngle,
                                            platform::Color comboColor, Vector3& spawnPos,
                                            CogController* gearScript, platform::Transform* gear1,
                                            platform::Transform* gear2) {
    (void)spawnPos;
    const bool fresh = !IsInflated;
    if (fresh) {
        Inflate();
    }
    // Flattened so that the distance used for the segment count is measured in the plane.
    start.z = 0.0f;
    end.z = 0.0f;
    ropeMaterial->SetFloat(shaderSegments, SegmentsFor(Vector3::Distance(start, end)));
    ropeMaterial->SetColor(shaderColor, comboColor);
    // Hidden until the entry animation draws it in: a new line's material has no "_time" yet.
    ropeMaterial->SetFloat(shaderTime, time);
    tempQua = platform::Quaternion::Euler(0.0f, 0.0f, ropeAngle);
    // DrawLine may set this again in the very frame that pooled the rope, as the rest of Update
    // still runs. Left set, it would pool the reused rope at its first Update.
    shouldPool = false;
    currentGear = gearScript;

    gear1Transform = gear1;
    gear2Transform = gear2;
    gear1Pooled_ = false;
    gear2Pooled_ = false;
    // Starting heights for FollowGears, which moves the ends by differences; a stale height would
    // make an end jump on the first frame.
    tempGear1Y = gear1 != nullptr ? gear1->position().y : 0.0f;
    tempGear2Y = gear2 != nullptr ? gear2->position().y : 0.0f;
    const Vector3 from{start.x, start.y, kGearRopeZ};
    const Vector3 to{end.x, end.y, kGearRopeZ};

    if (!fresh) {
        // A pooled rope keeps its links: only move them into place.
        for (int i = 0; i < static_cast<int>(RopePiecesTransforms.size()); ++i) {
            if (platform::Transform* entry = RopePiecesTransforms[static_cast<std::size_t>(i)].Get()) {
                // Same layout as a new rope: the last entry at the end point, all others at the
                // start point.
                entry->SetPositionAndRotation(i == kGearRopeEntries - 1 ? to : from, tempQua);
            }
        }
    } else {
        hook = Place(HookPrefab, transform(), from);
        hook->SetRotation(tempQua);
        // Both end entries are kinematic, so the physics does not pull them away from the wheels;
        // FollowGears moves them.
        Required<platform::Rigidbody2D>(*hook->gameObject(), "Rigidbody2D").SetIsKinematic(true);
        RopePiecesTransforms.emplace_back(hook.Get());
        // Every link starts at the start point; the hinges pull the chain out within a few steps.
        for (k = 1; k < kGearRopeEntries - 1; ++k) {
            currentRopePiece = Place(RopeAnimPiecePrefab, transform(), from);
            currentRopePiece->SetRotation(tempQua);
            Required<RopePieceController>(*currentRopePiece->gameObject(), "RopePieceController")
                .Setup(k, BodyOf(k - 1), false);
            RopePiecesTransforms.push_back(currentRopePiece);
        }
        newRopePiece = Place(RopeAnimPiecePrefab, transform(), to);
        newRopePiece->SetRotation(tempQua);
        Required<platform::Rigidbody2D>(*newRopePiece->gameObject(), "Rigidbody2D").SetIsKinematic(true);
        // The end link is still tied to the link before it, which closes the chain between the two
        // fixed ends.
        Required<RopePieceController>(*newRopePiece->gameObject(), "RopePieceController")
            .Setup(kGearRopeEntries - 1, BodyOf(kGearRopeEntries - 2), false);
        RopePiecesTransforms.push_back(newRopePiece);
        ropePiecesNumber = kGearRopeEntries;
        Line->SetPositionCount(ropePiecesNumber);
    }
    IsSetup = true;
    Animate();
}

// Only raises the flag; Update then advances "_time" until it passes 1.
void RopeController::StartAnimationandEnter() {
    updateStartAnimation = true;
}

// Starts the sweep back from 1 to below -1, after which Update drops both wheels and the rope is
// pooled on the following Update. A repeated call is ignored, so it cannot restart the sweep. A
// draw-in still running ends by itself: its next step takes time above 1 and clears its flag.
void RopeController::EndAnimationandExit() {
    if (updateEndAnimation || !gameObject()->activeInHierarchy()) {
        return;
    }
    updateEndAnimation = true;
    ropeMaterial->SetFloat(shaderInverse, 1.0f);
    time = 1.0f;
}

// Puts back the state a new use starts from: line hidden, "_time" at -1, both sweeps off, Animator
// rebound. The links and IsInflated stay, which is what makes reuse cheap.
void RopeController::PoolRope() {
    if (RopeGen* gen = RopeGen::Instance; gen != nullptr && gen->ropesPool) {
        transform()->SetParent(gen->ropesPool.Get(), true);
    }
    if (Line) {
        Line->SetEnabled(false);
    }
    shouldEnable = false;
    shouldPool = false;
    IsSetup = false;
    if (Animator) {
        Animator->SetEnabled(false);
        Animator->Rebind();
    }
    time = -1.0f;
    updateStartAnimation = false;
    updateEndAnimation = false;
    if (ropeMaterial) {
        ropeMaterial->SetFloat(shaderInverse, 0.0f);
        ropeMaterial->SetFloat(shaderTime, -1.0f);
    }
    // The gear may have been placed again since and drawn a newer rope: that link is not this rope's.
    if (currentGear && currentGear->rope.Get() == this) {
        currentGear->rope = nullptr;
    }
    currentGear = nullptr;
    gear1Pooled_ = false;
    gear2Pooled_ = false;
    gameObject()->SetActive(false);
}

// For a wheel that is taken away while the rope may still be in use. The flag makes the freed end
// move with the other wheel from then on. Once both wheels are gone, Update pools the rope.
void RopeController::ReleaseWheel(const platform::Transform* wheel) {
    if (wheel == nullptr) {
        return;
    }
    if (gear1Transform && gear1Transform.Get() == wheel) {
        gear1Transform = nullptr;
        gear1Pooled_ = true;
    }
    if (gear2Transform && gear2Transform.Get() == wheel) {
        gear2Transform = nullptr;
        gear2Pooled_ = true;
    }
}

void RopeController::ShiftEntryY(int entry, float dy) {
    if (dy == 0.0f) {
        return;
    }
    if (platform::Transform* end = RopePiecesTransforms.at(static_cast<std::size_t>(entry)).Get()) {
        Vector3 p = end->position();
        p.y += dy;
        end->SetPosition(p);
    }
}

void RopeController::FollowGears() {
    // Returns the wheel's height change since last frame, 0 once it is forgotten.
    const auto follow = [this](platform::Ref<platform::Transform>& wheel, float& lastY, int entry) {
        platform::Transform* w = wheel.Get();
        if (w == nullptr) {
            return 0.0f;
        }
        const float y = w->position().y;
        if (y >= kWheelLeaveY) {
            // Dropped without setting the pooled flag, so unlike after ReleaseWheel this end stays
            // where it is and does not copy the other wheel.
            wheel = nullptr;
            return 0.0f;
        }
        // The end is shifted by the difference, not set to the wheel's height, so it keeps its
        // offset from the wheel's centre. A wheel going from 2.0 to 1.9 lowers its end by 0.1.
        const float dy = y - lastY;
        ShiftEntryY(entry, dy);
        lastY = y;
        return dy;
    };
    const int last = static_cast<int>(RopePiecesTransforms.size()) - 1;
    const float dy1 = follow(gear1Transform, tempGear1Y, 0);
    const float dy2 = follow(gear2Transform, tempGear2Y, last);
    // Done after both wheels have been read, since a freed end needs the other wheel's change for
    // this frame.
    if (gear1Pooled_) {
        ShiftEntryY(0, dy2);
    }
    if (gear2Pooled_) {
        ShiftEntryY(last, dy1);
    }
}

void RopeController::Update() {
    if (!IsInflated || !IsSetup) {
        return;
    }
    if (!characterRope) {
        // Either no wheel is left to follow, or DrawLine found the whole rope below the screen on
        // an earlier frame.
        if ((!gear1Transform && !gear2Transform) || shouldPool) {
            // The rest of this frame still runs on the pooled rope: its hidden line is armed to show from
            // the first frame of its next use.
            PoolRope();
        } else {
            FollowGears();
        }
        const float dt = platform::Time::deltaTime();
        if (updateStartAnimation) {
            time += kDrawRate * dt;
            ropeMaterial->SetFloat(shaderTime, time);
            if (time > 1.0f) {
                updateStartAnimation = false;
            }
        }
        if (updateEndAnimation) {
            time -= kDrawRate * dt;
            ropeMaterial->SetFloat(shaderTime, time);
            if (time < -1.0f) {
                // With both wheels forgotten, the test at the top of the next Update pools the
                // rope.
                gear1Transform = nullptr;
                gear2Transform = nullptr;
            }
        }
    }
    DrawLine();
}

// Sends the entries' world points to the line and notes when a gear rope has scrolled out. A
// hidden line is shown only on the second call: the first one arms shouldEnable and already fills
// in the points, so no old shape appears.
void RopeController::DrawLine() {
    if (ropePiecesNumber <= 0) {
        return;
    }
    // Looked up once: every Line-> goes through the object registry.
    platform::LineRenderer& line = *Line;
    if (!line.enabled()) {
        if (shouldEnable) {
            line.SetEnabled(true);
        } else {
            shouldEnable = true;
        }
    }
    bool allBelow = true;
    // The two counts can differ, because SpawnWithPieces takes the number separately from the
    // list.
    const int count = std::min(ropePiecesNumber, static_cast<int>(RopePiecesTransforms.size()));
    // WorldPoints has to stand first in this test: it fills the buffers the loop below reads, even
    // when the counts differ. A single upload needs every entry alive and a matching count;
    // otherwise points are set one by one and a destroyed link's point keeps its last place.
    const bool whole = WorldPoints(count) && count == line.positionCount();
    if (whole) {
        line.SetPositions(drawPoints_);
    }
    for (int i = 0; i < count; ++i) {
        if (drawEntries_[static_cast<std::size_t>(i)] != nullptr) {
            const Vector3 p = drawPoints_[static_cast<std::size_t>(i)];
            if (!whole) {
                line.SetPosition(i, p);
            }
            allBelow = allBelow && p.y <= kPoolBelowY;
        }
    }
    if (!characterRope && allBelow) {
        shouldPool = true;
    }
}

// Fills drawEntries_ and drawPoints_ for the first count entries and returns whether all of them
// are alive. The point of a destroyed entry has no meaning, so callers must check drawEntries_ for
// null first.
bool RopeController::WorldPoints(int count) {
    const auto size = static_cast<std::size_t>(count);
    drawEntries_.resize(size);
    drawPoints_.resize(size);
    drawX_.resize(size);
    drawY_.resize(size);
    drawZ_.resize(size);
    const platform::Transform* parent = nullptr;
    bool shared = true;
    bool all = true;
    for (std::size_t n = 0; n < size; ++n) {
        platform::Transform* entry = RopePiecesTransforms[n].Get();
        drawEntries_[n] = entry;
        const Vector3 local = entry != nullptr ? entry->localPosition : Vector3::zero();
        drawX_[n] = local.x;
        drawY_[n] = local.y;
        drawZ_[n] = local.z;
        if (entry == nullptr) {
            all = false;
            continue;
        }
        if (parent == nullptr) {
            parent = entry->parent();
        }
        // One entry without a parent, or with a different one, is enough to send all of them
        // through the slower separate reads.
        shared = shared && parent != nullptr && entry->parent() == parent;
    }
    if (!shared) {
        for (std::size_t n = 0; n < size; ++n) {
            if (drawEntries_[n] != nullptr) {
                drawPoints_[n] = drawEntries_[n]->position();
            }
        }
        return all;
    }
    // The links share one parent: walk its chain once for all of them, level by level, with the very
    // operations a single world-position read applies, so every point comes out the same to the bit.
    // Split by axis so that the points of a level go through the vector unit together.
    float* xs = drawX_.data();
    float* ys = drawY_.data();
    float* zs = drawZ_.data();
    for (const platform::Transform* level = parent; level != nullptr; level = level->parent()) {
        const Vector3 offset = level->localPosition;
        const platform::Quaternion turn = level->localRotation;
        const Vector3 scale = level->localScale;
        for (std::size_t n = 0; n < size; ++n) {
            // Scale, then rotation, then offset, from the nearest parent outward. A local y of
            // -0.29 under an unrotated parent with scale 2 at height 5 becomes 5 - 0.58 = 4.42.
            const Vector3 p = offset + turn * Vector3::Scale(scale, Vector3(xs[n], ys[n], zs[n]));
            xs[n] = p.x;
            ys[n] = p.y;
            zs[n] = p.z;
        }
    }
    for (std::size_t n = 0; n < size; ++n) {
        drawPoints_[n] = Vector3(xs[n], ys[n], zs[n]);
    }
    return all;
}

// The names by which methods are reached as text. "Burn" and "DestroyImmediate" are used that way
// above, so renaming either means changing its string in both places.
const platform::MethodTable& RopeController::Methods() const {
    using C = RopeController;
    static const auto table = platform::MethodTable::Of<C>({
        {"Burn", &C::Burn},
        {"BurnUntilSegment", &C::BurnUntilSegment},
        {"RemoveGravity", &C::RemoveGravity},
        {"DestroyImmediate", &C::DestroyImmediate},
        {"Animate", &C::Animate},
        {"StartAnimationandEnter", &C::StartAnimationandEnter},
        {"EndAnimationandExit", &C::EndAnimationandExit},
        {"PoolRope", &C::PoolRope},
    });
    return table;
}
