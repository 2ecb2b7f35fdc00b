#pragma once

#include <cstdint>

#include "platform/audio/SoundCatalog.hpp"

namespace platform {

/// One playing synthesized sound: a family rendered from code, with pan, level and a fade-out.
/// A plain value with no allocation, so the audio thread can own an array of them.
class SynthVoice {
  public:
    /// Starts the sound of `kind` from its beginning. key names the instance it belongs to (0 for
    /// none); pan in [-1, 1] (left to right); level in [0, 1]; sampleRate in Hz.
    void Start(SoundKind kind, std::uint32_t key, float pan, float level, int sampleRate);
    /// Fades out over fadeSeconds and then ends; 0 or less ends at once. A shorter fade wins.
    void Stop(float fadeSeconds);
    void SetPan(float pan);
    /// Level in [0, 1], reached smoothly.
    void SetLevel(float level);

    /// Adds `frames` stereo frames (interleaved left, right) to `out`, scaled by groupGain in [0, 1],
    /// which is reached smoothly. Does nothing when the voice is not active.
    void Render(float* out, int frames, float groupGain);

    bool IsActive() const { return active_; }
    bool IsLooping() const;
    std::uint32_t Key() const { return key_; }
    SoundKind Kind() const { return kind_; }
    /// Seconds rendered since Start.
    double Age() const { return time_; }

  private:
    float NextSample();
    float Noise();
    float MusicSample() const;

    SoundKind kind_;
    std::uint32_t key_ = 0;
    bool active_ = false;
    int sampleRate_ = 48000;
    double time_ = 0.0;      // seconds since start
    double loopTime_ = 0.0;  // wraps with the music's pattern
    double phase_ = 0.0;     // cycles, for gliding tones
    float length_ = 0.0f;
    float pan_ = 0.0f;
    float level_ = 1.0f;
    float targetLevel_ = 1.0f;
    float gain_ = -1.0f;  // smoothed group gain; negative until the first render
    float fadeTotal_ = 0.0f;
    float fadeLeft_ = 0.0f;  // seconds; 0 while not fading
    std::uint32_t noise_ = 0x9e3779b9u;
    float lowpass_ = 0.0f;
};

}  // namespace platform
