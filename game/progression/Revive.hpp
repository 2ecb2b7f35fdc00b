#pragma once

#include "platform/engine/Component.hpp"

/// The revive effect's object: the events of its animation build the revived character and then remove
/// the effect.
class Revive : public platform::Component {
  public:
    const platform::MethodTable& Methods() const override;

    /// The light is brightest: the run controller builds the new character now.
    void StartRevive();
    /// The flash of the light; the picture alone does it.
    void Flash();
    /// The effect has played out.
    void EvDestroy();
};
