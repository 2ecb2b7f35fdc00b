#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform
class StoreFreeCoinsManager;

/// The store's free-acorns screen, built into the store panel's empty fourth screen: a masked, scrolling
/// list of offer rows under the pulley, and the badge on the screen's tab.
class FreeAcornsSceneParts {
  public:
    FreeAcornsSceneParts() = delete;

    /// One offer row: its visuals (first child: tab, icon, texts, the button with its countdown).
    static platform::Template FreeOfferRowTemplate();
    /// Fills screen (hidden, under the panel's plate) and puts the badge on badgeHolder (the screen's tab).
    static StoreFreeCoinsManager* BuildFreeAcornsScreen(platform::Scene& scene, platform::GameObject& screen,
                                                        platform::Transform* badgeHolder);
};
