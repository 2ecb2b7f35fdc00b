/*
 * Combines the alpha and interactable settings of the groups above an object. Both static queries
 * climb the parents through ForEachGroup and start from a neutral value, so an object without
 * enabled groups is opaque and interactable.
 */
#include "platform/ui/CanvasGroup.hpp"

#include "platform/engine/GameObject.hpp"

namespace platform {

namespace {

// Calls visit(group) for each enabled group from object upward, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    for (; object != nullptr; object = object->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            visit(*group);
            // The climb ends only after all groups on this object were visited, so others beside
            // the ignoring one still count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

bool CanvasGroup::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    (void)screenPoint;
    (void)eventCamera;
    return blocksRaycasts;
}

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Two nested groups of 0.5 give 0.25.
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

}  // namespace platform
