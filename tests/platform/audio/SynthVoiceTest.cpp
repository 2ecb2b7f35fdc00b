/*
 * Renders single SynthVoice objects into memory and judges the samples by level, since there is no
 * reference audio to compare with. Started gives a playing voice, Render advances it by a stretch
 * of time, and Measure reduces the result to RMS, peak and a finite flag. A voice keeps its
 * position between Render calls, so the order and length of the renders decide which part of a
 * sound or fade is measured.
 */
#include "platform/audio/SynthVoice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 48000;

struct Level {
    float rms = 0.0f;
    float peak = 0.0f;
    bool finite = true;
};

Level Measure(const std::vector<float>& samples, std::size_t from = 0) {
    Level level;
    double sum = 0.0;
    for (std::size_t i = from; i < samples.size(); ++i) {
        const float s = samples[i];
        // std::max keeps the old peak when the new sample is NaN, so the peak alone would miss it.
        level.finite = level.finite && std::isfinite(s);
        level.peak = std::max(level.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    // At least 1, so that a start at or past the end gives an RMS of 0 instead of dividing by
    // zero.
    const std::size_t n = samples.size() > from ? samples.size() - from : 1;
    level.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
    return level;
}

std::vector<float> Render(SynthVoice& voice, float seconds, float gain = 1.0f) {
    // Two interleaved channels: 0.1 s at 48000 Hz is 4800 frames and 9600 floats. Render takes the
    // frame count, hence the division by 2 below.
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate), 0.0f);
    voice.Render(out.data(), static_cast<int>(out.size() / 2), gain);
    return out;
}

SynthVoice Started(SoundFamily family, float pan = 0.0f) {
    SynthVoice voice;
    voice.Start({family, MixGroup::Effects}, 1, pan, 1.0f, kRate);
    return voice;
}

constexpr SoundFamily kAudible[] = {
    SoundFamily::Music,   SoundFamily::NoiseLoop, SoundFamily::Click,   SoundFamily::Blip,
    SoundFamily::Swish,   SoundFamily::Chime,     SoundFamily::Thump,   SoundFamily::Coin,
    SoundFamily::Success, SoundFamily::Refusal,   SoundFamily::Warning, SoundFamily::Sparkle,
    SoundFamily::Fall,    SoundFamily::Warble,
};

TEST(SynthVoiceTest, EveryFamilyIsAudibleAndNeverClips) {
    for (SoundFamily family : kAudible) {
        SynthVoice voice = Started(family);
        const Level level = Measure(Render(voice, 0.3f));
        EXPECT_TRUE(level.finite) << static_cast<int>(family);
        EXPECT_GT(level.rms, 0.002f) << static_cast<int>(family);
        EXPECT_LE(level.peak, 1.0f) << static_cast<int>(family);
    }
}

TEST(SynthVoiceTest, ShortSoundsEndAfterTheirLengthAndLoopsPlayOn) {
    for (SoundFamily family : kAudible) {
        SynthVoice voice = Started(family);
        const bool loops = SoundCatalog::IsLooping(family);
        // Short sounds get 10 ms beyond their length, so they must have ended. Loops get 10 s to
        // show that they do not run out.
        const float seconds = loops ? 10.0f : SoundCatalog::Length(family) + 0.01f;
        Render(voice, seconds);
        EXPECT_EQ(voice.IsActive(), loops) << static_cast<int>(family);
        const Level after = Measure(Render(voice, 0.3f));
        if (loops) {
            EXPECT_GT(after.rms, 0.002f) << static_cast<int>(family);
        } else {
            EXPECT_EQ(after.peak, 0.0f) << static_cast<int>(family);
        }
    }
}

TEST(SynthVoiceTest, SilentFamilyNeverPlays) {
    SynthVoice voice = Started(SoundFamily::Silent);
    EXPECT_FALSE(voice.IsActive());
    EXPECT_EQ(Measure(Render(voice, 0.1f)).peak, 0.0f);
}

TEST(SynthVoiceTest, StopFadesOutOverItsTimeOrCutsAtOnce) {
    SynthVoice fading = Started(SoundFamily::Music);
    Render(fading, 0.2f);
    fading.Stop(0.25f);
    const std::vector<float> during = Render(fading, 0.2f);
    EXPECT_TRUE(fading.IsActive());
    EXPECT_GT(Measure(during).rms, 0.0f);
    // 0.2 s of the 0.25 s fade have passed; these 0.06 s bring the total to 0.26 s, just past its
    // end.
    Render(fading, 0.06f);
    EXPECT_FALSE(fading.IsActive());

    SynthVoice cut = Started(SoundFamily::Music);
    Render(cut, 0.1f);
    cut.Stop(0.0f);
    EXPECT_FALSE(cut.IsActive());
    EXPECT_EQ(Measure(Render(cut, 0.1f)).peak, 0.0f);
}

TEST(SynthVoiceTest, ZeroGroupGainOrLevelSilencesAfterASmoothRamp) {
    SynthVoice muted = Started(SoundFamily::NoiseLoop);
    Render(muted, 0.1f, 1.0f);
    const std::vector<float> out = Render(muted, 0.3f, 0.0f);
    // Only the last quarter is measured, after 0.225 s of the 0.3 s, when the ramp to zero must be
    // done.
    EXPECT_LT(Measure(out, out.size() * 3 / 4).peak, 1e-4f);
    EXPECT_GT(Measure(std::vector<float>(out.begin(), out.begin() + 64)).peak, 0.0f);  // no hard cut

    SynthVoice quiet = Started(SoundFamily::NoiseLoop);
    quiet.SetLevel(0.0f);
    const std::vector<float> levelled = Render(quiet, 0.3f);
    EXPECT_LT(Measure(levelled, levelled.size() * 3 / 4).peak, 1e-4f);
}

TEST(SynthVoiceTest, PanMovesTheSoundBetweenChannels) {
    SynthVoice voice = Started(SoundFamily::Chime, 1.0f);
    const std::vector<float> out = Render(voice, 0.2f);
    double left = 0.0, right = 0.0;
    // Even indexes are the left channel and odd ones the right. Absolute values are summed because
    // the signed samples of a wave would largely cancel out.
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        left += std::fabs(out[i]);
        right += std::fabs(out[i + 1]);
    }
    EXPECT_GT(right, 0.0);
    EXPECT_LT(left, right * 1e-3);
}

TEST(SynthVoiceTest, TheSameSoundRendersTheSameSamples) {
    SynthVoice a = Started(SoundFamily::Thump);
    SynthVoice b = Started(SoundFamily::Thump);
    // The samples are compared for exact equality, so randomness that differs between voices, or
    // state shared by them, would break this.
    EXPECT_EQ(Render(a, 0.1f), Render(b, 0.1f));
}

}  // namespace
}  // namespace platform
