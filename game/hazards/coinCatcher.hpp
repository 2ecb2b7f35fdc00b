#pragma once

#include "platform/engine/Component.hpp"

/// The magnet power's catcher on the character's root: a wide trigger tagged "CoinCatch" that starts the
/// pull of the acorns it reaches. At the end of the power it reports the acorns the magnet brought in to
/// the "Achievement: MAGNETO" steps and goes.
class coinCatcher : public platform::Component {
  public:
    static constexpr int kAchievementMax = 500;

    const platform::MethodTable& Methods() const override;

    void destroyCoin();
};
