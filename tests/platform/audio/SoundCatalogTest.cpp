/*
 * Checks how SoundCatalog turns event paths into a sound family and a mix group, and parameter
 * names into the short sounds they trigger. A silent event still has a group: "Hit Wall" makes no
 * sound of its own but belongs to the effects.
 */
#include "platform/audio/SoundCatalog.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SoundCatalogTest, PathsMapToTheirSoundAndGroup) {
    struct Case {
        const char* path;
        SoundFamily family;
        MixGroup group;
    };
    const Case cases[] = {
        {"event:/Music/Music", SoundFamily::Music, MixGroup::Music},
        {"event:/Gameplay/General/FireGear", SoundFamily::Chime, MixGroup::Effects},
        {"event:/Gameplay/General/SpaceGear", SoundFamily::Chime, MixGroup::Effects},
        {"event:/Gameplay/General/BombGear", SoundFamily::Thump, MixGroup::Effects},
        {"event:/Gameplay/General/Hit Wall", SoundFamily::Silent, MixGroup::Effects},
        {"event:/Gameplay/Enemies/FIRE", SoundFamily::NoiseLoop, MixGroup::Effects},
        {"event:/Gameplay/Enemies/Sharks", SoundFamily::Silent, MixGroup::Effects},
        {"event:/UI/General/Button click", SoundFamily::Click, MixGroup::Ui},
        {"event:/UI/Store/Purchase_invalid", SoundFamily::Refusal, MixGroup::Ui},
        {"event:/UI/Gifts/SupportUp2", SoundFamily::Blip, MixGroup::Ui},
        {"snapshot:/MasterSound", SoundFamily::Silent, MixGroup::Effects},
    };
    for (const Case& c : cases) {
        const SoundKind kind = SoundCatalog::Classify(c.path);
        // Family and group are compared separately, so a failure shows which of the two is wrong
        // for the printed path.
        EXPECT_EQ(kind.family, c.family) << c.path;
        EXPECT_EQ(kind.group, c.group) << c.path;
    }
}

TEST(SoundCatalogTest, CuesAreTheShortPulseParameters) {
    EXPECT_EQ(SoundCatalog::CueFamily("HIT"), SoundFamily::Thump);
    EXPECT_EQ(SoundCatalog::CueFamily("ROPE"), SoundFamily::Swish);
    // Names that are not cues give Silent rather than an error. The lower-case "hit" is among them
    // because names match by exact case.
    for (const char* notACue : {"PAN", "OFFON", "RPM", "TRANSITION", "hit"}) {
        EXPECT_EQ(SoundCatalog::CueFamily(notACue), SoundFamily::Silent) << notACue;
    }
}

}  // namespace
}  // namespace platform
