#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

/// A wind swirl flickering in the air while a gust blows. It sits on a swirl effect whose parent, the swirl
/// holder, it shows, hides and moves to a new random place at each loop of its animation.
class windSwirl : public platform::Component {
  public:
    /// The holder's local position.
    platform::Vector3 position;
    /// Hide at the next reposition.
    bool toStop = false;
    /// 1 when the gust is mirrored.
    float direction = 0.0f;

    void Start() override;
    const platform::MethodTable& Methods() const override;

    /// Shows the holder 0 to 2 s from now.
    void windIniStart();
    void windStart();
    void windStop();
    /// An event at each loop of the swirl's animation.
    void newPosition();

  private:
    platform::Transform* Holder() const;
    void Place(platform::Vector3 at);
};
