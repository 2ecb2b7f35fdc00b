#pragma once

#include <string_view>

#include "platform/audio/SoundCatalog.hpp"

namespace platform {

/// The master mix rule: what the parameters of "snapshot:/MasterSound" do to the gain of each group.
/// "SOUND" 0 mutes effects and UI, "MUSIC" 0 mutes music, "PAUSE" 1 ducks music and gameplay,
/// "ADVERTISE" 1 (an ad is playing its own audio) mutes everything. Other names change nothing.
/// Before any value is set, everything plays at full gain.
class MasterMix {
  public:
    static constexpr std::string_view snapshotPath = "snapshot:/MasterSound";

    /// Takes one parameter of the master snapshot; values are clamped to [0, 1].
    void Set(std::string_view parameter, float value);

    /// Gain in [0, 1] for sounds of the group.
    float Gain(MixGroup group) const;
    float MusicGain() const { return Gain(MixGroup::Music); }
    float EffectsGain() const { return Gain(MixGroup::Effects); }
    float UiGain() const { return Gain(MixGroup::Ui); }

    friend bool operator==(const MasterMix&, const MasterMix&) = default;

  private:
    float sound_ = 1.0f;
    float music_ = 1.0f;
    float pause_ = 0.0f;
    float advertise_ = 0.0f;
};

}  // namespace platform
