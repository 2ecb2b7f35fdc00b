#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

/// A flame stuck to the object it is placed under (the burnt character's body, a burning rope piece),
/// kept upright while that object turns. Events of its animation set the character's rope on fire and,
/// when the flame dies, leave rising smoke behind.
class fire : public platform::Component {
  public:
    float angle = 0.0f;
    platform::Vector3 cross;
    /// Working copy of its own local rotation.
    platform::Quaternion rot;
    /// Its parent's world rotation, read every frame.
    platform::Quaternion rot2;
    /// A small flame (scene data) keeps the place where it was put.
    bool small = false;
    /// The smoke trail left where the flame dies.
    platform::Template smoke;

    void Start() override;
    void LateUpdate() override;
    const platform::MethodTable& Methods() const override;

    /// Burns the character's rope from its lowest piece.
    void setFire();
    /// The end of a flame on the character's body: the body falls free of its rope, two smokes rise.
    void evDestroy();
    /// The end of a flame on a rope piece: every other piece leaves smoke.
    void evDestroy2();
};
