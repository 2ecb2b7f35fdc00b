#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class CoinsGen;

/// A reward display on a panel: it counts up to a number of acorns, shown with a leading "+", pulsing the
/// run's acorn counter twice a second while it counts, and gives the acorns when its panel's animation
/// says so. The panel's animation drives `start` and `t` and calls "GiveStars".
///
/// Its object's children: 0 carries the count's rich-text label, 2 the particle effect of the give.
class PlusAcorns : public platform::Component {
  public:
    /// Particles burst out of the give.
    static constexpr int kGiveParticles = 40;
    /// The pulse accumulator grows this much a second and pulses the counter at kPulseAt.
    static constexpr float kPulseRate = 20.0f;
    static constexpr float kPulseAt = 10.0f;

    /// Acorns given (scene data).
    int acornsAmount = 0;
    /// The count runs (driven by the animation).
    bool start = false;
    /// The count's progress, 0 to 1 (driven by the animation).
    float t = 0.0f;
    /// The spawner whose counter icon pulses (scene data).
    platform::Ref<CoinsGen> coinsGen;
    /// Pulse accumulator.
    float c = 0.0f;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// The animation's event: the burst, and the acorns into the player's wallet.
    void GiveStars();
};
