#pragma once

#include "game/models/Mission.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

#include <array>
#include <optional>

namespace platform {
class Text;
}  // namespace platform

/// The screen after a run that completed missions: it lists the run's three missions, marks the completed
/// ones with the missions that replace them, and after a pause in real time hands over to the game-over
/// panel. Its panel is child 0 of its object.
class MissionCompleteManager : public platform::Component {
  public:
    /// Real seconds the screen stays before the game-over panel.
    static constexpr float kShowSeconds = 2.5f;

    /// One row per mission level; may be absent.
    std::array<platform::Ref<platform::Text>, 3> rows;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Opens the screen. completed: whether the level's mission was completed in this run; current: the
    /// retired mission of a completed level, else the level's active one; next: the active missions after
    /// the replacement. Any mission may be null.
    void MissionCompletedManager(bool mission1, bool mission2, bool mission3,
                                 const Models::Mission* currentObjective1,
                                 const Models::Mission* currentObjective2,
                                 const Models::Mission* currentObjective3,
                                 const Models::Mission* newObjective1, const Models::Mission* newObjective2,
                                 const Models::Mission* newObjective3);
    /// The screen is up.
    bool IsShown() const { return shownAt_.has_value(); }
    /// Closes the screen and opens the game-over panel.
    void GetGameOverPanel();

  private:
    std::optional<float> shownAt_;
};
