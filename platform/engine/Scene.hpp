#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/SceneSystem.hpp"

namespace platform {

class Component;
class Transform;

/// A set of GameObjects, which it owns, and the frame that runs them.
///
/// Tick(realDt) runs one frame over this scene and the persistent (DontDestroyOnLoad) scene, in this order:
///  0. Time advances: unscaled by realDt, game time by min(realDt, maximumDeltaTime) x timeScale.
///  1. Input is sampled (SceneSystem::SampleInput).
///  2. Start runs for every enabled, active component that has not started, including ones created by
///     another Start in this step.
///  3. Fixed steps for the game time accumulated so far (none at time scale 0); each step runs FixedUpdate,
///     one physics step (SceneSystem::FixedStep), the buffered contacts (SceneSystem::DispatchContacts),
///     then the routines waiting for the fixed step.
///  4. Update.
///  5. Due delayed calls and routines, in the order they were armed. Anything armed during this step
///     (a zero-delay Invoke included) waits for the next frame, so nothing can loop within one frame.
///  6. Animations advance (SceneSystem::Animate) and fire their events.
///  7. LateUpdate, rendering (SceneSystem::Render), routines waiting for the end of the frame, then the
///     destruction Destroy deferred to now.
/// Update, FixedUpdate and LateUpdate reach only started, enabled, active components; one created during a
/// step is first reached in the next frame (after its Start). Objects may be created, activated, deactivated
/// and destroyed in any step. Scene loads asked for during a frame happen after it (SceneManager::Tick).
/// A hook that throws (a component's, a routine, a delayed call, an animation event, a system) ends the
/// frame's steps at that point, except that step 2 still starts the rest of its list; the frame's
/// bookkeeping still happens: the scheduler drops its finished entries, the deferred destruction runs
/// (a destroy hook that throws does not spare the others) and the update lists are compacted. Then the
/// first error leaves Tick; the scene is whole and the next Tick runs as usual.
class Scene {
  public:
    /// A standalone scene (tests, tools). It becomes the active scene when there is none.
    explicit Scene(std::string name, int buildIndex = -1);
    /// Destroys every object (OnDisable, OnDestroy), then the scene's systems.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Position in the scene list of SceneManager, -1 for scenes made otherwise.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return !unloading_; }

    /// A new active root object (or child of parent, keeping a zero local placement) with only a Transform.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// The root objects, in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    /// Every object of the scene, depth first from the roots.
    std::vector<GameObject*> AllGameObjects() const;

    /// Runs one frame of realDt real seconds (see above).
    void Tick(float realDt);

    /// Adds a system that lives as long as this scene and takes part in its frames. Returns it.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<SceneSystem, T>, "AddSystem<T>: T must be a SceneSystem");
        T& result = *system;
        systems_.push_back(std::move(system));
        return result;
    }
    /// The first system of type T, or nullptr.
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    /// The system of type T, made with T(Scene&) when there is none yet.
    template <class T>
    T& GetOrAddSystem() {
        if (T* existing = GetSystem<T>()) {
            return *existing;
        }
        return AddSystem(std::make_unique<T>(*this));
    }

    /// True while some scene is inside Tick.
    static bool InFrame();

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend class ComponentLifecycle;
    friend class SceneManager;
    friend class Object;

    struct PersistentTag {};
    Scene(PersistentTag, std::string name);

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void AddToUpdates(Component* component);
    void RemoveFromUpdates(Component* component);
    void QueueStart(Component* component);
    void DestroyAll();
    void CompactUpdates();

    static void RunFrame(const std::vector<Scene*>& scenes, float realDt);
    void RunStarts(std::exception_ptr& failure);
    // FixedUpdate, Update or LateUpdate on every started, live component, in creation order.
    void RunPhase(std::size_t phase, void (Component::*hook)());
    // A started component joins the lists of the hooks it overrides, in update-list order.
    void AddToPhases(Component* component);
    void RemoveFromPhases(Component* component);
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    std::string name_;
    int buildIndex_;
    bool persistent_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;    // in sibling order
    std::vector<Component*> updates_;  // creation order; null holes while iterating
    // Started components that override FixedUpdate, Update, LateUpdate: a subset of updates_, same order.
    std::array<std::vector<Component*>, 3> phases_;
    std::vector<Ref<Component>> unstarted_;
    int iterating_ = 0;
    bool holes_ = false;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
};

}  // namespace platform
