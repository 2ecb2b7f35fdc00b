#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/SceneSystem.hpp"

namespace platform {

class Scene;

/// The process's scenes: the list of buildable scenes, the active scene, the persistent scene that holds
/// DontDestroyOnLoad objects, and the process-wide systems. All static; statics of the game survive loads.
class SceneManager {
  public:
    /// Fills a new, empty scene with its objects.
    using Builder = std::function<void(Scene&)>;

    /// Adds a buildable scene; its build index is its position in the list, returned.
    static int AddScene(std::string name, Builder builder);
    static int sceneCountInBuildSettings();

    /// Destroys the active scene (OnDisable, OnDestroy for every object) and builds the given one in its
    /// place (Awake, OnEnable inside). Asked for during a frame, this happens after that frame. Reloading
    /// the active scene's own name rebuilds it. An unknown scene is a logic error.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    /// Starts a load that advances over the next frames (see AsyncOperation).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    /// The scene new objects go to; a logic error when there is none.
    static Scene& GetActiveScene();
    static Scene* activeScene();
    /// Makes a standalone scene active (the loaded scene, if any, stays owned here).
    static void SetActiveScene(Scene* scene);
    /// The scene of DontDestroyOnLoad objects, made on first use.
    static Scene& PersistentScene();
    static Scene* persistentSceneIfAny();

    /// One frame of the active scene (and the persistent one), then any load that frame asked for.
    static void Tick(float realDt);

    /// Raised after a scene is built, with that scene.
    static Event<Scene&>& sceneLoaded();

    /// Adds a process-wide system (input, audio, renderer); it takes part in every frame. Returns it.
    template <class T>
    static T& AddSystem(std::unique_ptr<T> system) {
        static_assert(std::is_base_of_v<SceneSystem, T>, "AddSystem<T>: T must be a SceneSystem");
        T& result = *system;
        Systems().push_back(std::move(system));
        return result;
    }
    template <class T>
    static T* GetSystem() {
        for (const auto& system : Systems()) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    /// Removes and destroys a process system; not from inside one of its own hooks.
    static void RemoveSystem(SceneSystem* system);
    static std::vector<std::unique_ptr<SceneSystem>>& Systems();

    /// Unloads every scene, forgets the scene list, the systems and pending loads. For tests and shutdown.
    static void Reset();

  private:
    friend class Scene;
    static void SceneDestroyed(Scene* scene);
    static void SceneCreated(Scene* scene);
    static void ApplyPendingLoads();
    static void Load(int buildIndex);
    static int IndexOf(std::string_view name);
};

}  // namespace platform
