/*
 * Computes one sound sample by sample, from sines, filtered noise and decay envelopes. Start
 * resets the voice, and Render then asks NextSample for one raw sample per frame, scales it by
 * family, group, level and fade, pans it and adds it to the caller's buffer. The voice ends itself
 * inside Render, when its length or fade runs out. Time, phase and filter state carry over between
 * Render calls, so a sound continues smoothly across blocks.
 */
#include "platform/audio/SynthVoice.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// How fast level and group gain follow their targets: about 20 ms, so a mute does not click.
constexpr float kSmoothingSeconds = 0.02f;

// Peak gain of each family, chosen by ear so nothing stands out of the quiet music.
float FamilyGain(SoundFamily family) {
    switch (family) {
        case SoundFamily::Silent:
            return 0.0f;
        case SoundFamily::Music:
            return 0.12f;
        case SoundFamily::NoiseLoop:
            return 0.15f;
        case SoundFamily::Click:
            return 0.3f;
        case SoundFamily::Blip:
            return 0.22f;
        case SoundFamily::Swish:
            return 0.35f;
        case SoundFamily::Chime:
            return 0.16f;
        case SoundFamily::Thump:
            return 0.4f;
        case SoundFamily::Coin:
            return 0.18f;
        case SoundFamily::Success:
            return 0.2f;
        case SoundFamily::Refusal:
            return 0.2f;
        case SoundFamily::Warning:
            return 0.15f;
        case SoundFamily::Sparkle:
            return 0.14f;
        case SoundFamily::Fall:
            return 0.2f;
        case SoundFamily::Warble:
            return 0.16f;
    }
    return 0.0f;
}

float Sine(double frequency, double t) {
    return static_cast<float>(std::sin(kTwoPi * frequency * t));
}

// Attack ramp, then exponential decay at `rate` per second.
float Pluck(double age, double attack, double rate) {
    if (age < 0.0) {
        return 0.0f;
    }
    // With attack 0.004 and rate 25, age 0.002 gives 0.5 * exp(-0.05), about 0.48. The decay
    // already runs during the attack, so the peak stays just under 1.
    const double rise = age < attack ? age / attack : 1.0;
    return static_cast<float>(rise * std::exp(-age * rate));
}

// A note of a short sequence: the note playing at t, counted from `start` with `spacing` seconds.
float Notes(const double* frequencies, int count, double spacing, double t, double rate) {
    float sum = 0.0f;
    // Notes that have started keep ringing, so their decays overlap: with spacing 0.07, t = 0.1
    // adds a note aged 0.1 and one aged 0.03.
    for (int i = 0; i < count; ++i) {
        const double age = t - i * spacing;
        if (age >= 0.0) {
            sum += Pluck(age, 0.004, rate) * Sine(frequencies[i], age);
        }
    }
    return sum;
}

// The table is filled on the first call, which saves a pow per note and sample later. Note 69 is
// 440 Hz and 81, twelve semitones up, is 880 Hz. The clamp keeps the index inside the table.
double Midi(int note) {
    static const std::array<double, 128> table = [] {
        std::array<double, 128> t{};
        for (int n = 0; n < 128; ++n) {
            t[n] = 440.0 * std::pow(2.0, (n - 69) / 12.0);
        }
        return t;
    }();
    return table[static_cast<std::size_t>(std::clamp(note, 0, 127))];
}

// The music: a gentle arpeggio over A minor, F, C, G with a soft bass, 8 s per round.
constexpr double kStep = 0.25;
constexpr int kStepsPerChord = 8;
constexpr std::array<std::array<int, 4>, 4> kChords{{
    {69, 72, 76, 81},  // A minor
    {65, 69, 72, 77},  // F
    {72, 76, 79, 84},  // C
    {67, 71, 74, 79},  // G
}};
constexpr std::array<int, 4> kBass{45, 41, 48, 43};
// Each entry picks one of the chord's four notes, so it must stay within 0 to 3. A minor plays as
// 69, 72, 76, 81, 76, 72, 81, 76.
constexpr std::array<int, kStepsPerChord> kPattern{0, 1, 2, 3, 2, 1, 3, 2};
constexpr int kSteps = kStepsPerChord * static_cast<int>(kChords.size());
constexpr double kLoopSeconds = kSteps * kStep;

// The % operator keeps the sign of a negative step, so kSteps is added before the second one: -1
// becomes 31.
int Wrap(int step) {
    return ((step % kSteps) + kSteps) % kSteps;
}

}  // namespace

// Playback state is reset so that a reused voice keeps nothing of its last sound, except noise_,
// which runs on.
void SynthVoice::Start(SoundKind kind, std::uint32_t key, float pan, float level, int sampleRate) {
    kind_ = kind;
    key_ = key;
    // A silent kind leaves the voice inactive, so it still counts as free.
    active_ = kind.family != SoundFamily::Silent;
    sampleRate_ = std::max(sampleRate, 1);
    time_ = 0.0;
    loopTime_ = 0.0;
    phase_ = 0.0;
    length_ = SoundCatalog::Length(kind.family);
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    level_ = targetLevel_ = std::clamp(level, 0.0f, 1.0f);
    // A negative value tells the first Render to adopt the group gain at once instead of gliding
    // to it.
    gain_ = -1.0f;
    fadeTotal_ = fadeLeft_ = 0.0f;
    lowpass_ = 0.0f;
}

void SynthVoice::Stop(float fadeSeconds) {
    if (!active_) {
        return;
    }
    if (fadeSeconds <= 0.0f) {
        active_ = false;
        return;
    }
    // The comparison is with the time still left: a fade with 0.3 s to go ignores a request for
    // 0.5 s but gives way to one for 0.1 s.
    if (fadeLeft_ > 0.0f && fadeLeft_ <= fadeSeconds) {
        return;
    }
    fadeTotal_ = fadeLeft_ = fadeSeconds;
}

void SynthVoice::SetPan(float pan) {
    // Render reads the pan once per call, so a change is heard from the next block on.
    pan_ = std::clamp(pan, -1.0f, 1.0f);
}

void SynthVoice::SetLevel(float level) {
    targetLevel_ = std::clamp(level, 0.0f, 1.0f);
}

bool SynthVoice::IsLooping() const {
    return SoundCatalog::IsLooping(kind_.family);
}

void SynthVoice::Render(float* out, int frames, float groupGain) {
    if (!active_) {
        return;
    }
    const float dt = 1.0f / static_cast<float>(sampleRate_);
    // Share of the remaining distance covered per frame, about 0.001 at 48 kHz. Deriving it from
    // dt keeps the glide equally long at other rates.
    const float smoothing = 1.0f - std::exp(-dt / kSmoothingSeconds);
    const float target = std::clamp(groupGain, 0.0f, 1.0f);
    if (gain_ < 0.0f) {
        gain_ = target;
    }
    const float familyGain = FamilyGain(kind_.family);
    // Constant-power pan.
    const float angle = (pan_ + 1.0f) * 0.25f * 3.14159265f;
    // The factor of root 2 makes a centred sound pass at gain 1 on both sides. Fully left, it
    // gives 1.41 and 0.
    const float left = std::cos(angle) * 1.41421356f;
    const float right = std::sin(angle) * 1.41421356f;
    for (int i = 0; i < frames; ++i) {
        // Tested before the frame is written, so the rest of the buffer keeps what other voices
        // have added.
        if (!IsLooping() && time_ >= length_) {
            active_ = false;
            return;
        }
        float fade = 1.0f;
        if (fadeLeft_ > 0.0f) {
            fadeLeft_ -= dt;
            if (fadeLeft_ <= 0.0f) {
                active_ = false;
                return;
            }
            // fadeTotal_ cannot be 0 here, since Stop sets both fields to the same positive value.
            fade = fadeLeft_ / fadeTotal_;
        }
        gain_ += (target - gain_) * smoothing;
        level_ += (targetLevel_ - level_) * smoothing;
        const float s = NextSample() * familyGain * gain_ * level_ * fade;
        out[2 * i] += s * left;
        out[2 * i + 1] += s * right;
        time_ += dt;
        loopTime_ += dt;
        if (loopTime_ >= kLoopSeconds) {
            // Subtracting instead of zeroing keeps the remainder, so the tune does not drift. It
            // also keeps the step in MusicSample below kSteps.
            loopTime_ -= kLoopSeconds;
        }
    }
}

float SynthVoice::Noise() {
    // xorshift32: cheap, and the same sound every time.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // Maps the 32-bit state to the range -1 to 1. The state must never be 0, because the shifts
    // would then give 0 for good.
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

// Depends on loopTime_ alone, so the music needs no note state and joins up at the loop's end.
float SynthVoice::MusicSample() const {
    const double t = loopTime_;
    const int step = static_cast<int>(t / kStep);
    float sum = 0.0f;
    // The current note and the tails of the two before it.
    for (int back = 0; back < 3; ++back) {
        const int s = step - back;
        // Age uses the unwrapped step, which keeps it positive. At step 0 the previous note is
        // step -1: its age is t + 0.25, and it wraps to 31, the last note of the G chord.
        const double age = t - s * kStep;
        const int wrapped = Wrap(s);
        const int note = kChords[wrapped / kStepsPerChord][kPattern[wrapped % kStepsPerChord]];
        const double f = Midi(note);
        sum += 0.5f * Pluck(age, 0.01, 4.0) * (Sine(f, age) + 0.2f * Sine(2.0 * f, age));
    }
    // A bass note on every fourth step, with the tail of the previous one.
    const int bassStep = step - step % 4;
    for (int back = 0; back < 2; ++back) {
        const int s = bassStep - 4 * back;
        const double age = t - s * kStep;
        const double f = Midi(kBass[Wrap(s) / kStepsPerChord]);
        sum += 0.6f * Pluck(age, 0.02, 2.5) * Sine(f, age);
    }
    return sum;
}

// Some families advance phase_, lowpass_ or the noise here, so it must be called exactly once per
// frame.
float SynthVoice::NextSample() {
    const double t = time_;
    const double dt = 1.0 / sampleRate_;
    switch (kind_.family) {
        case SoundFamily::Silent:
            return 0.0f;
        case SoundFamily::Music:
            return MusicSample();
        case SoundFamily::NoiseLoop: {
            // A one-pole low-pass: moving 8% towards each new noise value dulls the hiss. The sine
            // below makes it swell between 0.4 and 1.
            lowpass_ += 0.08f * (Noise() - lowpass_);
            return 2.0f * lowpass_ * (0.7f + 0.3f * Sine(0.7, t));
        }
        case SoundFamily::Click:
            return 0.5f * Noise() * Pluck(t, 0.0005, 250.0) +
                   0.5f * Pluck(t, 0.0005, 120.0) * Sine(1800.0, t);
        case SoundFamily::Blip: {
            // Gliding tones add up frequency * dt, because multiplying a changing frequency by t
            // would bend the pitch wrongly. This one rises from 700 to 1200 Hz in 0.06 s.
            phase_ += (700.0 + 500.0 * std::min(t / 0.06, 1.0)) * dt;
            return Pluck(t, 0.004, 25.0) * static_cast<float>(std::sin(kTwoPi * phase_));
        }
        case SoundFamily::Swish: {
            // Rises from 0 to 1 at half the length and falls back, opening the filter and the
            // volume together.
            const double shape = std::sin(3.14159265 * std::min(t / length_, 1.0));
            const float cutoff = 0.05f + 0.25f * static_cast<float>(shape);
            lowpass_ += cutoff * (Noise() - lowpass_);
            return 1.5f * lowpass_ * static_cast<float>(shape * shape);
        }
        case SoundFamily::Chime: {
            // About 1047 Hz. The partials at 2.76 and 5.4 times this are not whole multiples,
            // which gives a metallic ring.
            const double f = Midi(84);
            return Pluck(t, 0.003, 5.0) * Sine(f, t) + 0.5f * Pluck(t, 0.003, 9.0) * Sine(2.76 * f, t) +
                   0.25f * Pluck(t, 0.003, 16.0) * Sine(5.4 * f, t);
        }
        case SoundFamily::Thump: {
            // The pitch drops from 120 Hz towards 50 Hz.
            phase_ += (50.0 + 70.0 * std::exp(-t * 25.0)) * dt;
            lowpass_ += 0.2f * (Noise() - lowpass_);
            return Pluck(t, 0.002, 12.0) * static_cast<float>(std::sin(kTwoPi * phase_)) +
                   0.6f * lowpass_ * Pluck(t, 0.001, 60.0);
        }
        case SoundFamily::Coin: {
            static constexpr double notes[] = {987.77, 1318.51};
            return Notes(notes, 2, 0.07, t, 14.0);
        }
        case SoundFamily::Success: {
            static constexpr double notes[] = {659.25, 987.77};
            return Notes(notes, 2, 0.1, t, 10.0);
        }
        case SoundFamily::Refusal: {
            const double f = t < 0.12 ? 220.0 : 164.81;
            // Age restarts at 0.12 s, so the lower note gets its own attack.
            const double age = t < 0.12 ? t : t - 0.12;
            return Pluck(age, 0.004, 9.0) * (Sine(f, age) + 0.3f * Sine(3.0 * f, age));
        }
        case SoundFamily::Warning: {
            const bool on = t < 0.08 || (t >= 0.14 && t < 0.22);
            const double age = t < 0.14 ? t : t - 0.14;
            // Ramps each 0.08 s beep in and out over 5 ms to avoid clicks: age 0.002 gives 0.4.
            const double edge = std::min({age / 0.005, (0.08 - age) / 0.005, 1.0});
            return on ? static_cast<float>(std::max(edge, 0.0)) * Sine(1200.0, t) : 0.0f;
        }
        case SoundFamily::Sparkle: {
            static constexpr double notes[] = {1318.51, 1567.98, 1975.53, 2637.02};
            return Notes(notes, 4, 0.06, t, 12.0);
        }
        case SoundFamily::Fall: {
            // The pitch halves about every 0.3 s, from 600 Hz down.
            phase_ += 600.0 * std::exp(-t * 2.3) * dt;
            return Pluck(t, 0.005, 2.5) * static_cast<float>(std::sin(kTwoPi * phase_));
        }
        case SoundFamily::Warble: {
            phase_ += (480.0 + 60.0 * std::sin(kTwoPi * 7.0 * t)) * dt;
            return Pluck(t, 0.02, 3.5) * static_cast<float>(std::sin(kTwoPi * phase_));
        }
    }
    return 0.0f;
}

}  // namespace platform
