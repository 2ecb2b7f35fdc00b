#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class Scene;
}
class EnvironmentController;

/// The stage scenery of the game scene: the parallax backdrop, the scrolling side walls and the help
/// signs, with their scene data.
class StageSceneParts {
  public:
    StageSceneParts() = delete;

    /// Side-wall tiles: the wall picture's height (7.1 units), four per wall.
    static constexpr int kSideTiles = 4;
    /// Backdrop tiles per layer.
    static constexpr int kLayerTiles = 3;

    /// The backdrop's layers (root "StageBackdrop", a BackgroundLevel) and the side walls (root "Walls",
    /// which the gear field reads for its wall light). Built before the gear field.
    static void BuildShaft(platform::Scene& scene);
    /// The help signs, and the hand-over of the shaft to the run controller and its gear field.
    static void Build(platform::Scene& scene, EnvironmentController& controller);

    /// Help sign templates by index, as WarningSigns reads them (0 to 11).
    static platform::Template SignTemplate(int index);
};
