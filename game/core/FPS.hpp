#pragma once

#include "game/core/DebugAids.hpp"

#if GORVANE_DEBUG_AIDS

#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Text;
class TextLabel;
}  // namespace platform

/// A developer's frame-rate label: the mean of the per-frame rates over each interval of real time, in
/// red below 10, yellow below 30 and green from 30. Debug builds only.
class FPS : public platform::Component {
  public:
    /// Real seconds between updates of the label.
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    /// The label in the world, or (isUI) the one on the UI.
    platform::Ref<platform::TextLabel> mText;
    platform::Ref<platform::Text> mText1;
    bool isUI = false;

    /// The label's text and colour for a mean rate.
    static std::string Format(float rate);
    static platform::Color ColorFor(float rate);

    void Start() override;
    void Update() override;
};

#endif
