#pragma once

#include <string>

class RacoonAnim;

/// What a hazard's kill asks of the character's death step: the seconds before the game-over steps, the
/// death type, and the ragdoll's gravity and flag.
struct HazardDeath {
    float timeOut = 0.0f;
    std::string type;
    float gravity = 1.0f;
    bool ragdoll = true;

    /// Hands the death to the character.
    void Deal(RacoonAnim& character) const;
};
