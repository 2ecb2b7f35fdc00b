#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class EnvironmentController;

/// The first-run tutorial's objects: the guide bird with its speech bubble and hint pictures, drawn over
/// the frozen game through the UI camera, and the pointing hand beside the guided gears.
class TutorialSceneParts {
  public:
    TutorialSceneParts() = delete;

    /// The tutorial object, inactive until a run with the tutorial setting on opens it.
    static platform::GameObject* Build(platform::Scene& scene);
    /// Hands the tutorial what it drives (the gear field, the kill floor, the saved data, the practice
    /// boulders) and tells the swipe input where to count; after the climb is built.
    static void Wire(EnvironmentController& controller);
};
