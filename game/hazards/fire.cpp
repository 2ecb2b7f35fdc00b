/*
 * LateUpdate turns the flame against its parent, while events of its animation light the rope or
 * end the flame. Both endings hang their smoke on the flame's parent rather than on the flame, so
 * it stays when the flame's object is destroyed at the end of the same call.
 */
#include "game/hazards/fire.hpp"

#include "game/climbing/RopeGen.hpp"
#include "game/climbing/RopePieceController.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/render/LineRenderer.hpp"

using platform::Vector3;

namespace {

constexpr float kSmokeZ = 2.0f;

// Gives null when no template is set or the made object holds no swirlySmoke, so callers test the
// result before tuning it.
swirlySmoke* MakeSmoke(const platform::Template& smoke, Vector3 at, platform::Quaternion rotation,
                       platform::Transform* parent) {
    if (!smoke) {
        return nullptr;
    }
    platform::GameObject* made = platform::Object::Instantiate(smoke, at, rotation, parent);
    return made->GetComponentInChildren<swirlySmoke>();
}

}  // namespace

const platform::MethodTable& fire::Methods() const {
    static const auto table = platform::MethodTable::Of<fire>({
        {"setFire", &fire::setFire},
        {"evDestroy", &fire::evDestroy},
        {"evDestroy2", &fire::evDestroy2},
    });
    return table;
}

void fire::Start() {
    if (!small) {
        // One unit above where it was attached, in front of it.
        const Vector3 placed = transform()->localPosition;
        // x and y are relative to the placement but z is replaced: (0.2, 0.5, 3) becomes (0.2,
        // 1.5, -0.1).
        transform()->localPosition = Vector3(placed.x, placed.y + 1.0f, -0.1f);
    }
}

void fire::LateUpdate() {
    // Read in LateUpdate, so turns made by this frame's Updates are already included.
    rot = transform()->localRotation;
    platform::Transform* parent = transform()->parent();
    rot2 = parent != nullptr ? parent->rotation() : platform::Quaternion();
    // Cancelling the parent's turn about z keeps the flame close to upright; kept a unit rotation, or
    // the flame would be drawn stretched under a parent turned far.
    rot.z = -rot2.z;
    // w is carried over from the frame before, so the flame settles over several frames. Under a
    // parent held at 90 degrees (z 0.707), an unturned flame reaches about -71 degrees in the
    // first frame, -82 in the second, and then nears -90.
    rot = platform::Quaternion::Normalize(rot);
    transform()->localRotation = rot;
}

void fire::setFire() {
    RopeGen::BurnCharacterRope(-1);
}

void fire::evDestroy() {
    platform::Transform* parent = transform()->parent();
    if (parent != nullptr) {
        // The joint is only switched off, not removed. A flame without a parent skips this but
        // still smokes and goes.
        if (auto* joint = parent->GetComponent<platform::DistanceJoint2D>()) {
            joint->SetEnabled(false);
        }
    }
    const Vector3 at = transform()->position();
    const platform::Quaternion turn = transform()->rotation();
    MakeSmoke(smoke, Vector3(at.x + 0.05f, at.y, kSmokeZ), turn, parent);
    // The two smokes start 0.1 apart, and only the second has its spread and rise changed.
    if (swirlySmoke* second = MakeSmoke(smoke, Vector3(at.x - 0.05f, at.y, kSmokeZ), turn, parent)) {
        second->spread = 0.5f;
        second->riseSpeed = 0.4f;
    }
    Destroy(gameObject());
}

void fire::evDestroy2() {
    platform::Transform* parent = transform()->parent();
    const RopePieceController* piece =
        parent != nullptr ? parent->GetComponent<RopePieceController>() : nullptr;
    // Pieces of rank 1, 3 and 5 leave smoke, those of rank 0, 2 and 4 do not. A parent that is no
    // rope piece leaves none either, but the flame is destroyed in every case.
    if (piece != nullptr && piece->rank % 2 != 0) {
        const Vector3 at = transform()->position();
        if (swirlySmoke* made =
                MakeSmoke(smoke, Vector3(at.x, at.y, kSmokeZ), transform()->rotation(), parent)) {
            if (auto* line = made->GetComponent<platform::LineRenderer>()) {
                line->startWidth = 0.1f;
                line->endWidth = 0.0f;
            }
            made->spread = 0.5f;
            made->riseSpeed = 0.4f;
        }
    }
    Destroy(gameObject());
}
