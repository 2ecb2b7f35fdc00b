#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class MissionCompleteManager;

/// On a mission frame of the mission-complete screen: the frame's animation calls it to tell the screen
/// the frame is ready for its new mission.
class missionAnim : public platform::Component {
  public:
    platform::Ref<MissionCompleteManager> missionScript;

    /// Raises the screen's missionContinue.
    void AnimContinue();
    void MissionsSlideSound();
    const platform::MethodTable& Methods() const override;
};
