/*
 * Registers two methods by name in a table built on first use, so callers can reach them by text;
 * AnimContinue passes the signal on to the mission screen, and does nothing while missionScript is
 * unset.
 */
#include "game/progression/missionAnim.hpp"

#include "game/progression/MissionCompleteManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/MethodTable.hpp"

const platform::MethodTable& missionAnim::Methods() const {
    static const auto table = platform::MethodTable::Of<missionAnim>({
        {"AnimContinue", &missionAnim::AnimContinue},
        {"MissionsSlideSound", &missionAnim::MissionsSlideSound},
    });
    return table;
}

void missionAnim::AnimContinue() {
    if (missionScript) {
        missionScript->SetContinue();
    }
}

void missionAnim::MissionsSlideSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Slide");
}
