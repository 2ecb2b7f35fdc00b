/*
 * Sets named parameters on a MasterMix and compares the music, effects and UI gains it then
 * reports with a table of expected values. SOUND acts on effects and UI together and MUSIC on the
 * music alone. PAUSE lowers music and effects but leaves UI at full gain, and ADVERTISE takes all
 * three to 0.
 */
#include "platform/audio/MasterMix.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace platform {
namespace {

TEST(MasterMixTest, ParametersMuteAndDuckTheirGroups) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> set;
        float music, effects, ui;
    };
    const Case cases[] = {
        {"nothing set", {}, 1.0f, 1.0f, 1.0f},
        {"sound off", {{"SOUND", 0.0f}}, 1.0f, 0.0f, 0.0f},
        {"music off", {{"MUSIC", 0.0f}}, 0.0f, 1.0f, 1.0f},
        {"both off", {{"SOUND", 0.0f}, {"MUSIC", 0.0f}}, 0.0f, 0.0f, 0.0f},
        {"paused", {{"PAUSE", 1.0f}}, 0.4f, 0.15f, 1.0f},
        {"ad playing", {{"ADVERTISE", 1.0f}}, 0.0f, 0.0f, 0.0f},
        {"sound back on", {{"SOUND", 0.0f}, {"SOUND", 1.0f}}, 1.0f, 1.0f, 1.0f},
        {"others change nothing", {{"MENU", 0.0f}, {"LOADING", 1.0f}, {"AMBIENCE", 0.0f}}, 1.0f, 1.0f, 1.0f},
        {"out of range is clamped", {{"MUSIC", 7.0f}, {"SOUND", -2.0f}}, 1.0f, 0.0f, 0.0f},
        {"NaN is ignored", {{"MUSIC", std::numeric_limits<float>::quiet_NaN()}}, 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // A new mix for each case keeps one case's parameters out of the next. Values are set in
        // list order, so "sound back on" goes to 0 first and must end at 1.
        MasterMix mix;
        for (const auto& [name, value] : c.set) {
            mix.Set(name, value);
        }
        EXPECT_FLOAT_EQ(mix.MusicGain(), c.music) << c.name;
        EXPECT_FLOAT_EQ(mix.EffectsGain(), c.effects) << c.name;
        EXPECT_FLOAT_EQ(mix.UiGain(), c.ui) << c.name;
    }
}

}  // namespace
}  // namespace platform
