/*
 * Builds the hanging character together with its rope, changes that rope on request, and joins
 * pairs of gears with a rope and a smoke puff. Requests about the character's rope arrive through
 * static calls that pass to the current instance and do nothing without one. Objects are created,
 * parented and handed on here, while the links themselves are left to RopeController. The four
 * holder children are shared state: taking a rope or puff from a pool means moving it under a live
 * holder.
 */
#include "game/climbing/RopeGen.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/climbing/CogController.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeController.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/climbing/ropeSmoke.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Scene.hpp"

RopeGen* RopeGen::Instance = nullptr;

namespace {

using platform::Vector2;
using platform::Vector3;

// Child indices of the holders, so their order under this object matters: with the first two
// swapped, live ropes would be handed out as pooled ones.
constexpr int kActiveRopes = 0;
constexpr int kRopesPool = 1;
constexpr int kActiveSmoke = 2;
constexpr int kSmokePool = 3;
// Which side of a wheel a rope leaves from, and how far from the wheel's centre.
constexpr float kRopeOffset = 0.5f;
// Used when the rope runs between the facing sides of the wheels, bottom of the upper to top of
// the lower.
constexpr float kRopeOffsetNear = 0.2f;
constexpr float kGearRopeZ = 1.0f;
constexpr Vector3 kNewSmokePosition{-10.0f, 0.0f, 0.0f};
// Puffs of ropes longer than 8 units stretch along them, up to 1.7 times.
constexpr float kSmokeStretchFrom = 64.0f;
constexpr float kSmokeMaxStretch = 1.7f;

// Gears may hand their parts over as Refs or as plain pointers.
template <class T>
T* Raw(T* pointer) {
    return pointer;
}
template <class T>
T* Raw(const platform::Ref<T>& ref) {
    return ref.Get();
}

platform::Transform* WheelOf(CogController& cog) {
    platform::Transform* wheel = Raw(cog.gearInner);
    if (wheel == nullptr) {
        throw std::logic_error("RopeGen: a gear without its inner wheel cannot carry a rope");
    }
    return wheel;
}

// The swipe input sits on the main camera; there is one per game scene.
SwipeController* FindSwipeInput(const platform::GameObject& self) {
    // The first match wins; a scene without swipe input yields null and still gets its character.
    for (platform::GameObject* object : self.scene()->AllGameObjects()) {
        if (auto* swipe = object->GetComponent<SwipeController>()) {
            return swipe;
        }
    }
    return nullptr;
}

}  // namespace

void RopeGen::Awake() {
    // Set before the character is built, so code that runs during that build can already reach the
    // rope system.
    Instance = this;
    if (transform()->childCount() <= kSmokePool) {
        throw std::logic_error(
            "RopeGen needs four holder children: live ropes, rope pool, live smoke, smoke pool");
    }
    // Must come before HandToRunController, which reads the raccoonRef set here. The holder Refs
    // below are still empty at this point, so InstantiateRope fetches its holder by index.
    SpawnRopeForCurrentCharacter();
    HandToRunController();
    activeRopes = transform()->GetChild(kActiveRopes);
    ropesPool = transform()->GetChild(kRopesPool);
    activeSmoke = transform()->GetChild(kActiveSmoke);
    smokePool = transform()->GetChild(kSmokePool);
}

void RopeGen::HandToRunController() {
    // The run controller takes the first character from the swipe input in its own creation step. When the
    // scene created it before this rope system, that step found none: it gets the character here instead.
    EnvironmentController* env = EnvironmentController::GetInstance();
    // The run controller is left alone when it belongs to another scene or already has a
    // character, and when the new character has no RacoonAnim.
    if (env == nullptr || env->gameObject()->scene() != gameObject()->scene() || env->raccoon ||
        !raccoonRef) {
        return;
    }
    // RacoonAnim has to sit on a direct child of the character's root, because its parent is taken
    // as the root.
    env->raccoon = raccoonRef->transform()->parent()->gameObject();
    env->raccoonScript = raccoonRef;
    if (env->mainMenu && env->mainMenu->transform()->parent() != nullptr) {
        raccoonRef->CanvasAnim = env->mainMenu->transform()->parent()->GetComponent<platform::Animator>();
    }
}

void RopeGen::OnDestroy() {
    // A newer rope system may already have taken the slot; clearing it then would cut off the
    // static calls.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void RopeGen::SpawnRopeForCurrentCharacter() {
    platform::Quaternion rotation = platform::Quaternion::identity();
    if (rope_piece) {
        // Only the link's rotation is wanted; the probe goes again at once.
        platform::GameObject* probe = platform::Object::Instantiate(rope_piece);
        rotation = probe->transform()->localRotation;
        platform::Object::DestroyImmediate(probe);
    }
    platform::GameObject* raccoon = platform::Object::Instantiate(character, Vector3::zero(), rotation);
    RacoonAnim* anim = raccoon->GetComponentInChildren<RacoonAnim>(true);
    if (anim != nullptr) {
        anim->lava = lava;
    }
    RopeController* characterRope = InstantiateRope();
    // From here on cuts, burns and gravity removal go to this rope. The former rope, if there is
    // one, is not destroyed here.
    CurrenCharacterRope = characterRope;
    characterRope->SpawnRopeForCharacter(raccoon);
    if (enemyGen) {
        enemyGen->raccoon = raccoon;
    }
    if (anim != nullptr) {
        anim->enemyGen = enemyGen;
    }
    if (SwipeController* swipe = FindSwipeInput(*gameObject())) {
        swipe->racoon = raccoon;
    }
    raccoonRef = anim;
}

RopeController* RopeGen::InstantiateRope() {
    platform::GameObject* object =
        platform::Object::Instantiate(RopePrefab, transform()->GetChild(kActiveRopes));
    object->transform()->SetPosition(transform()->position());
    auto* controller = object->GetComponent<RopeController>();
    if (controller == nullptr) {
        throw std::logic_error("RopeGen: the rope template has no RopeController");
    }
    return controller;
}

void RopeGen::BreakCharacterRope(int segment) {
    if (Instance != nullptr) {
        Instance->BreakCurrentCharacterRope(segment);
    }
}

void RopeGen::BurnCharacterRope(int segment) {
    if (Instance != nullptr) {
        Instance->BurnCurrentCharacterRope(segment);
    }
}

void RopeGen::RemoveCharacterRopeGravity() {
    if (Instance != nullptr) {
        Instance->RemoveCurrentCharacterRopeGravity();
    }
}

void RopeGen::BreakCurrentCharacterRope(int segment) {
    RopeController* current = CurrenCharacterRope.Get();
    if (current == nullptr) {
        return;
    }
    // The snap sounds even when there is nothing left to cut at that place.
    if (raccoonRef) {
        raccoonRef->SetRopeSoundParam(1.0f);
    }
    // The upper entries stay in the current rope, so CurrenCharacterRope needs no change. An empty
    // result means nothing was cut, and no second rope object is made.
    std::vector<platform::Ref<platform::Transform>> lower = current->Break(segment == -1 ? 15 : segment);
    if (lower.empty()) {
        return;
    }
    RopeController* part = InstantiateRope();
    // The cut links move under the new rope object, so they no longer share the fate of the old
    // one. Links that are gone are skipped here but still count as entries.
    for (const platform::Ref<platform::Transform>& piece : lower) {
        if (piece) {
            piece->SetParent(part->transform(), true);
        }
    }
    // Read before the move, after which lower can no longer be relied on for its size.
    const int count = static_cast<int>(lower.size());
    part->SpawnWithPieces(std::move(lower), count);
}

void RopeGen::BurnCurrentCharacterRope(int segment) {
    if (RopeController* current = CurrenCharacterRope.Get()) {
        // The coroutine is started by name, so this string must match the method's name. Segment
        // 10 passes 9 entries to burn.
        current->StartCoroutine("Burn", segment == -1 ? 14 : segment - 1);
    }
}

void RopeGen::RemoveCurrentCharacterRopeGravity() {
    if (RopeController* current = CurrenCharacterRope.Get()) {
        current->RemoveGravity();
    }
}

float RopeGen::AngleBetween(Vector3 p1, Vector3 p2) {
    const Vector3 direction{p2.x - p1.x, p2.y - p1.y, 0.0f};
    // This angle is unsigned, 0 to 180, so the sign of the cross product tells up from down. From
    // (0, 0) to (1, -1) it is 45 with z = -1, which gives 315.
    float angle = Vector3::Angle(Vector3::right(), direction);
    if (Vector3::Cross(Vector3::right(), direction).z < 0.0f) {
        angle = 360.0f - angle;
    }
    return angle;
}

// percent is not clamped: 1.5 lands half the distance beyond end.
Vector2 RopeGen::Lerp(Vector2 start, Vector2 end, float percent) {
    return start + (end - start) * percent;
}

// Chooses a side on each wheel, marks both sides as taken, then strings the rope and its smoke.
// The rope starts at the second argument, cog1, and ends at the first.
RopeController* RopeGen::SpawnRopeBetweenPoints(CogController* cog2, CogController* cog1,
                                                platform::Color comboColor) {
    if (cog1 == nullptr || cog2 == nullptr) {
        throw std::logic_error("RopeGen::SpawnRopeBetweenPoints needs both gears");
    }
    platform::Transform* wheel1 = WheelOf(*cog1);
    platform::Transform* wheel2 = WheelOf(*cog2);
    const Vector3 p1 = wheel1->position();
    const Vector3 p2 = wheel2->position();
    ropeOffset = kRopeOffset;
    // A wheel that already carries a rope on one side takes the next one on the other side.
    if (cog1->ropeBottom) {
        cog1->ropeTop = true;
        cog2->ropeBottom = true;
        // With cog1 lower, its top faces the bottom of cog2: centres at y 2 and 5 give a rope from
        // 2.2 to 4.8. Otherwise the full 0.5 stays.
        if (p1.y < p2.y) {
            ropeOffset = kRopeOffsetNear;
        }
        start = {p1.x, p1.y + ropeOffset};
        end = {p2.x, p2.y - ropeOffset};
    } else if (cog1->ropeTop) {
        // Mirror of the case above. A wheel with both flags set never gets here, as ropeBottom is
        // tested first.
        cog1->ropeBottom = true;
        cog2->ropeTop = true;
        if (p1.y > p2.y) {
            ropeOffset = kRopeOffsetNear;
        }
        start = {p1.x, p1.y - ropeOffset};
        end = {p2.x, p2.y + ropeOffset};
    } else if (p1.y >= p2.y) {
        // With no rope on cog1 yet, the outer sides are used: centres at y 5 and 2 give ends at
        // 5.5 and 1.5. Equal heights also come here.
        cog1->ropeTop = true;
        cog2->ropeBottom = true;
        start = {p1.x, p1.y + kRopeOffset};
        end = {p2.x, p2.y - kRopeOffset};
    } else {
        cog1->ropeBottom = true;
        cog2->ropeTop = true;
        start = {p1.x, p1.y - kRopeOffset};
        end = {p2.x, p2.y + kRopeOffset};
    }
    // Measured between the wheel centres, so the chosen sides do not tilt it. SpawnSmoke reads it
    // too, so it must be set before that call.
    ropeAngle = AngleBetween(p1, p2);
    cross = Vector3::Cross(Vector3::right(), Vector3(p2.x - p1.x, p2.y - p1.y, 0.0f));

    RopeController* gearsRope = InstantiateGearsRope();
    rope = gearsRope;
    gearsRope->SpawnRopeBetweenPoints(start, end, ropeAngle, comboColor, spawnPos, cog1, wheel1, wheel2);
    SpawnSmoke(start, end);
    return gearsRope;
}

RopeController* RopeGen::InstantiateGearsRope() {
    platform::Transform* live = transform()->GetChild(kActiveRopes);
    platform::Transform* pool = transform()->GetChild(kRopesPool);
    platform::GameObject* object = nullptr;
    if (pool->childCount() > 0) {
        object = pool->GetChild(0)->gameObject();
        // Leaving the pool holder is what marks the rope as taken; otherwise the next call would
        // pick the same child again.
        object->transform()->SetParent(live, true);
        object->SetActive(true);
    } else {
        object = platform::Object::Instantiate(GearsRopePrefab, live);
        object->transform()->SetPosition(transform()->position());
    }
    auto* controller = object->GetComponent<RopeController>();
    if (controller == nullptr) {
        throw std::logic_error("RopeGen: the gear rope template has no RopeController");
    }
    GearsRope = controller;
    return controller;
}

void RopeGen::ReleaseGear(const CogController& cog) {
    const platform::Transform* wheel = Raw(cog.gearInner);
    // WheelOf refuses a gear without a wheel, so such a gear has no rope to release.
    if (wheel == nullptr || !activeRopes) {
        return;
    }
    // The character's rope and parts cut off it share this holder and are skipped. The loop goes
    // on after a match because a wheel can carry a rope on each side.
    for (platform::Transform* live : activeRopes->children()) {
        if (auto* gearsRope = live->GetComponent<RopeController>();
            gearsRope != nullptr && !gearsRope->characterRope) {
            gearsRope->ReleaseWheel(wheel);
        }
    }
}

void RopeGen::SpawnSmoke(Vector2 from, Vector2 to) {
    spawnPos = {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, kGearRopeZ};
    platform::Transform* pool = transform()->GetChild(kSmokePool);
    platform::Transform* puff = nullptr;
    if (pool->childCount() > 0) {
        puff = pool->GetChild(0);
    } else {
        puff = platform::Object::Instantiate(ropeSmoke, kNewSmokePosition, platform::Quaternion::identity())
                   ->transform();
    }
    puff->SetParent(transform()->GetChild(kActiveSmoke), true);
    puff->gameObject()->SetActive(true);
    tempRopeSmoke = puff;
    spawnRot = {0.0f, 0.0f, ropeAngle};
    // The leading :: is needed because the member ropeSmoke hides the type of the same name.
    auto* smoke = puff->GetComponent<::ropeSmoke>();
    if (smoke == nullptr) {
        throw std::logic_error("RopeGen: the smoke template has no ropeSmoke");
    }
    smoke->Setup(spawnPos, platform::Quaternion::Euler(spawnRot));
    // The stretch grows with the square of the length: 9 units give 81 / 64, about 1.27, and the
    // 1.7 cap is reached at about 10.4 units.
    const float lengthSquared = (to - from).SqrMagnitude();
    if (lengthSquared > kSmokeStretchFrom) {
        smokeScale = puff->localScale;
        smokeScale.x = std::min(lengthSquared / kSmokeStretchFrom, kSmokeMaxStretch);
        puff->localScale = smokeScale;
    }
}
