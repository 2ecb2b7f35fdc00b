#pragma once

#include <vector>

namespace platform {

class Component;
class GameObject;
class Object;
class Scene;

/// The lifecycle rules in one place: when Awake, OnEnable, OnDisable and OnDestroy run, the batching of
/// Awake during a build, and destruction (deferred and immediate). Used by the engine's own classes.
class ComponentLifecycle {
  public:
    /// While one lives, Awake / OnEnable wait, and run in creation order when the outermost one ends
    /// (so a template's components see their whole subtree in Awake).
    class BuildScope {
      public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        int uncaught_;
    };

    /// Brings one component in line with its enabled flag and its object's activity.
    static void Refresh(Component& component);
    /// Refreshes every component under root; components left inactive lose their routines.
    static void RefreshSubtree(GameObject& root);

    static void DestroyNow(Object* object);
    static void DestroyLater(Object* object, float delay);
    /// Frame step 7, last: destroys what is due; destructions asked for meanwhile also happen now.
    static void RunDeferredDestroys();

    /// Moves a subtree (root and descendants) into another scene; the caller places root there.
    static void MoveSubtree(GameObject& root, Scene& to);

  private:
    static void DestroyGameObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);
};

}  // namespace platform
