/*
 * Shapes one jagged bolt by moving child transforms and copying their positions into a line
 * renderer. Setup collects the points, the wall and the character, then has GetNewPosition pick a
 * start and lay out the inner points. Update then moves both ends, derives how often and how far
 * inner points jump from the bolt's length, and calls GetNewPosition again when the time runs out
 * or the start sinks too low. lastY links the frames: it holds the wall height from which the next
 * scroll step is measured.
 */
#include "game/hazards/teleportElectricity.hpp"

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/LineRenderer.hpp"

using platform::Random;
using platform::Vector3;

namespace {

constexpr float kLongBolt = 0.125f;
constexpr float kLongBoltOdds = 5.0f;
constexpr float kShortBoltJump = 0.1f;
constexpr float kEndDepth = 0.1f;

}  // namespace

const platform::MethodTable& teleportElectricity::Methods() const {
    static const auto table = platform::MethodTable::Of<teleportElectricity>({
        {"Setup", &teleportElectricity::Setup},
        {"GetNewPosition", &teleportElectricity::GetNewPosition},
    });
    return table;
}

platform::Transform* teleportElectricity::Point(std::size_t index) const {
    return index < rayTransforms.size() ? rayTransforms[index].Get() : nullptr;
}

platform::LineRenderer* teleportElectricity::Line() const {
    return GetComponent<platform::LineRenderer>();
}

// Inner points stray less near the ends of a bolt of few points.
float teleportElectricity::Spread() const {
    // One factor serves the whole bolt. With two or more points it is simply 1/n, so 10 points and
    // a displacement of 0.6 keep the scaled offsets within 0.06.
    return alpha <= 0.5f ? alpha : 1.0f - alpha;
}

float teleportElectricity::WallHeight() const {
    const platform::Transform* wall = cogGenSide.Get();
    return wall != nullptr ? wall->position().y : 0.0f;
}

void teleportElectricity::CopyToLine(std::size_t index) {
    platform::LineRenderer* line = Line();
    platform::Transform* point = Point(index);
    if (line == nullptr || point == nullptr) {
        return;
    }
    // The line needs one slot per point before a position is written by index.
    if (line->positionCount() != static_cast<int>(rayTransforms.size())) {
        line->SetPositionCount(static_cast<int>(rayTransforms.size()));
    }
    line->SetPosition(static_cast<int>(index), point->position());
}

void teleportElectricity::Setup() {
    EnvironmentController* env = EnvironmentController::GetInstance();
    // The points and the wall are gathered on the first call only, so children added later are not
    // picked up. If no wall is found then, WallHeight stays 0 and the start drifts without
    // scrolling.
    if (!started) {
        rayTransforms.clear();
        for (platform::Transform* child : transform()->children()) {
            rayTransforms.emplace_back(child);
        }
        // The step between points as a share of the bolt: with 5 children it is 0.2, which puts
        // points 1, 2 and 3 at 0.2, 0.4 and 0.6 of the way.
        alpha = rayTransforms.empty() ? 0.0f : 1.0f / static_cast<float>(rayTransforms.size());
        if (env != nullptr && env->cogGen && env->cogGen->transform()->childCount() > 0) {
            cogGenSide = env->cogGen->transform()->GetChild(0);
        }
        started = true;
    }
    // Looked up anew on each call, since the character may have changed; if it stays null, Update
    // searches by name.
    raccoon = nullptr;
    if (env != nullptr && env->raccoonScript) {
        if (platform::Transform* parent = env->raccoonScript->transform()->parent()) {
            raccoon = parent->gameObject();
        }
    }
    // Must be current before the next Update, or the wall's travel since the last use would be
    // added to the start in one jump.
    lastY = WallHeight();
    direction = Random::Range(0, 100) <= 50;
    GetNewPosition();
}

void teleportElectricity::GetNewPosition() {
    targetTime = Random::Range(0.1f, 2.0f);
    currentTime = 0.0f;
    const std::size_t n = rayTransforms.size();
    if (n < 2 || Point(0) == nullptr || Point(n - 1) == nullptr) {
        return;
    }
    platform::Transform* first = Point(0);
    platform::Transform* last = Point(n - 1);
    tempPos = first->position();
    const platform::Transform* a = electric1.Get();
    const platform::Transform* b = electric2.Get();
    // With both reference points left of centre the start goes to the right wall, and the other
    // way round; with one on each side chance decides. If one is missing or at exactly 0, the
    // start keeps its x.
    if (a != nullptr && b != nullptr) {
        const float ax = a->position().x;
        const float bx = b->position().x;
        if (ax < 0.0f && bx < 0.0f) {
            tempPos.x = kWallX;
        } else if (ax > 0.0f && bx > 0.0f) {
            tempPos.x = -kWallX;
        } else if (ax != 0.0f && bx != 0.0f) {
            tempPos.x = Random::Range(0, 100) > 50 ? kWallX : -kWallX;
        }
    }
    tempPos.y = Random::Range(kStartMinY, kStartMaxY);
    // Takes the depth of the far end, so the new bolt doesn't slant in z.
    tempPos.z = last->position().z;
    first->SetPosition(tempPos);
    const float f = Spread();
    for (std::size_t i = 0; i < n; ++i) {
        platform::Transform* point = Point(i);
        if (point == nullptr) {
            continue;
        }
        if (i != 0 && i != n - 1) {
            // displacement comes from the last Update and is 0 before the first one, so the very
            // first bolt is straight.
            const float r1 = Random::Range(0.0f, displacement) * f;
            const float r2 = Random::Range(0.0f, displacement) * f;
            const Vector3 on =
                Vector3::Lerp(first->position(), last->position(), static_cast<float>(i) * alpha);
            point->SetPosition(on + Vector3(Random::Range(-r1, r1), Random::Range(-r2, r2), 0.0f));
        }
        CopyToLine(i);
    }
}

void teleportElectricity::Update() {
    if (!Game::canTeleport) {
        return;
    }
    const std::size_t n = rayTransforms.size();
    if (n < 2 || Point(0) == nullptr || Point(n - 1) == nullptr) {
        return;
    }
    const float dt = platform::Time::deltaTime();
    platform::Transform* first = Point(0);
    platform::Transform* last = Point(n - 1);
    // The start rides with the wall and drifts along it.
    Vector3 start = first->position();
    const float drift = direction ? Random::Range(0.5f, 2.0f) : Random::Range(-2.0f, -0.5f);
    // Follows the wall's movement: if it sank from 5.0 to 4.8, the bracket is 0.2 and the start
    // sinks by 0.2 too, before the drift is added.
    start.y = start.y - (lastY - WallHeight()) + drift * dt;
    first->SetPosition(start);

    // A length of 8 gives 1. At length 4, t is 0.5, so with the default limits probability is 32.5
    // and displacement 0.35.
    t = Vector3::Distance(first->position(), last->position()) * kLongBolt;
    probability = platform::Mathf::Lerp(maxProbability, kLongBoltOdds, t);
    displacement = platform::Mathf::Lerp(kShortBoltJump, maxDisplacement, t);

    if (platform::GameObject* root = raccoon.Get()) {
        const Vector3 p = root->transform()->position();
        last->SetPosition({p.x, p.y, p.z + kEndDepth});
    } else {
        last->SetPosition(endPosition);
        // The result is used from the next frame on; until a character is found the bolt ends at
        // endPosition and the search repeats.
        raccoon = platform::GameObject::Find("Raccoon(Clone)");
    }

    const float f = Spread();
    for (std::size_t i = 0; i < n; ++i) {
        platform::Transform* point = Point(i);
        if (point == nullptr) {
            continue;
        }
        // probability is the chance of staying put: at 60 a point jumps in about 40 of 100 frames,
        // at 5 in about 95.
        changePos = Random::Range(0.0f, 100.0f) >= probability;
        if (changePos && i != 0 && i != n - 1) {
            disp = displacement;
            const float r1 = Random::Range(0.0f, disp) * f;
            const float r2 = Random::Range(0.0f, disp);
            const Vector3 on =
                Vector3::Lerp(first->position(), last->position(), static_cast<float>(i) * alpha);
            point->SetPosition(on + Vector3(Random::Range(-r1, r1), Random::Range(-r2, r2), 0.0f));
        }
        // Copied even when the point didn't jump, because the two ends move every frame.
        CopyToLine(i);
    }

    lastY = WallHeight();
    currentTime += dt;
    if (currentTime >= targetTime) {
        GetNewPosition();
    }
    // A restart by time has already put the start at -4.5 or higher, so this can't trigger a
    // second one in the same frame.
    if (first->position().y < kRestartBelowY) {
        GetNewPosition();
    }
}
