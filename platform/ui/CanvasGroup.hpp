#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"

namespace platform {

class GameObject;

/// Fades and gates a whole UI subtree: the drawn alpha of every graphic below is multiplied by the alpha
/// of each group above it (up to a group with ignoreParentGroups); interactable false turns off the
/// buttons below; blocksRaycasts false lets pointers pass through the subtree.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
  public:
    /// 0..1, multiplied down the hierarchy.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// This group does not take on the groups above it.
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    /// The product of the alphas of the enabled groups on object and above it.
    static float GroupAlpha(const GameObject* object);
    /// False when an enabled group on object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject* object);
};

}  // namespace platform
