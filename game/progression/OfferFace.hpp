#pragma once

#include "platform/engine/Color.hpp"

namespace platform {
class Transform;
}
class ScoreController;

/// What the revive and head-start offers share of their scene pieces: the children of their face, its
/// tints and the run's score tally that their prices are taken from.
struct OfferFace {
    /// The child at index; a scene without it is a programming error, named after the offer.
    static platform::Transform* ChildOf(const platform::Transform* parent, int index, const char* offer);
    /// Tints the sprite on the object, if it has one.
    static void Tint(platform::Transform* object, platform::Color color);
    /// The live run's score tally, or null before the game scene exists.
    static ScoreController* Tally();
};
