#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class TextLabel;
}  // namespace platform

class rock;

/// The mark that shows where a boulder will fall. Its animation blinks `alpha2`, starts the boulder
/// (StartRock), after which the mark stays where it is, and finally removes it (AnimDestroy).
class warningPoint : public platform::Component {
  public:
    /// Animated colour of the label.
    platform::Color alpha2 = platform::Color::white();
    /// Its rich-text label.
    platform::Ref<platform::TextLabel> mat2;
    /// The boulder it announces (scene data); a mark without one only animates.
    platform::Ref<rock> rockScript;

    void LateUpdate() override;
    const platform::MethodTable& Methods() const override;

    void StartRock();
    void AnimDestroy();
};
