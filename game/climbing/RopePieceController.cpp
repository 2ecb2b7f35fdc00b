/*
 * Configures one link of a rope: Setup hinges it to another body and narrows the swing of high
 * ranks, and RemoveGravity later makes it rise.
 */
#include "game/climbing/RopePieceController.hpp"

#include <stdexcept>

#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {

constexpr float kAnchor = 0.17f;
constexpr float kFloatingGravity = -0.15f;

}  // namespace

// Zero stands for no limit. The rank test also keeps the divisor at 1 or more.
int RopePieceController::LimitForRank(int r) {
    // Whole degrees: the lowest links stiffen step by step (180, 90, 60, 45, 36, 30).
    return r >= kFirstLimitedRank ? 180 / (r - (kFirstLimitedRank - 1)) : 0;
}

void RopePieceController::Setup(int r, platform::Rigidbody2D* connectedTo, bool s) {
    (void)s;
    rank = r;
    auto* hinge = GetComponent<platform::HingeJoint2D>();
    if (hinge == nullptr) {
        throw std::logic_error("RopePieceController: the rope piece \"" + name() + "\" has no hinge");
    }
    hinge->SetConnectedBody(connectedTo);
    // The joint joins the lower side of the connected body to the upper side of this link, 0.17
    // from each origin.
    hinge->SetConnectedAnchor({0.0f, -kAnchor});
    hinge->SetAnchor({0.0f, kAnchor});
    if (const int limit = LimitForRank(r); limit > 0) {
        hinge->SetLimits({static_cast<float>(-limit), static_cast<float>(limit)});
        hinge->SetUseLimits(true);
    }
}

void RopePieceController::RemoveGravity() {
    if (auto* body = GetComponent<platform::Rigidbody2D>()) {
        // A negative scale turns the pull of gravity around; a piece without a body is left as it
        // is.
        body->SetGravityScale(kFloatingGravity);
    }
}
