/*
 * Keeps one process-wide random stream, seeded with a constant on first use and on reset.
 */
#include "game/hazards/SceneryRandom.hpp"

namespace {

constexpr std::uint64_t kSeed = 0x5CE9E5EEDull;

}  // namespace

platform::RandomStream& SceneryRandom::Stream() {
    static platform::RandomStream stream(kSeed);
    return stream;
}

void SceneryRandom::Reset() {
    Stream().Seed(kSeed);
}
