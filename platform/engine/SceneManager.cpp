/*
 * Keeps the process's scenes in one state object and swaps the loaded scene for another when
 * asked. LoadScene goes straight to Load outside a frame; inside one it only notes the index, and
 * Tick carries the load out through ApplyPendingLoads once the frame is over. Asynchronous loads
 * queue up and move forward there too, one stage per call and only at the front of the queue. The
 * active pointer is separate from the owned loaded scene, so a standalone scene can be active
 * while the loaded one stays alive.
 */
#include "platform/engine/SceneManager.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {
namespace {

// An async load shows progress in this many steps, one per frame, before it may activate.
constexpr int kLoadStages = 3;
constexpr float kHeldProgress = 0.9f;

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

struct State {
    std::vector<Entry> scenes;
    std::unique_ptr<Scene> loaded;  // the scene built from the list, when there is one
    // Not owned: points to the loaded scene or to a standalone one, and is null when there is
    // neither.
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    // A single slot, so the last LoadScene of a frame replaces earlier ones.
    std::optional<int> pendingLoad;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
    std::vector<std::unique_ptr<SceneSystem>> systems;
    Event<Scene&> sceneLoaded;
};

// Never destroyed: scenes must not be torn down by static destruction at exit, after what they use is gone.
State& Get() {
    static State* state = new State();
    return *state;
}

}  // namespace

int SceneManager::AddScene(std::string name, Builder builder) {
    if (!builder) {
        throw std::logic_error("SceneManager::AddScene(\"" + name + "\"): the builder is empty");
    }
    auto& scenes = Get().scenes;
    scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Get().scenes.size());
}

int SceneManager::IndexOf(std::string_view name) {
    const auto& scenes = Get().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // With duplicate names the first one added wins; the others can be reached by index only.
        if (scenes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("Scene \"" + std::string(name) +
                           "\" couldn't be loaded because it has not been added to the scene list");
}

namespace {

void CheckIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneManager::sceneCountInBuildSettings()) {
        throw std::logic_error("Scene with build index " + std::to_string(buildIndex) +
                               " couldn't be loaded because it is not in the scene list");
    }
}

}  // namespace

void SceneManager::LoadScene(int buildIndex) {
    CheckIndex(buildIndex);
    // Load destroys the loaded scene, whose hooks may be on the stack during a frame, so the
    // request waits for ApplyPendingLoads.
    if (Scene::InFrame()) {
        Get().pendingLoad = buildIndex;
        return;
    }
    Load(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) {
    LoadScene(IndexOf(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    CheckIndex(buildIndex);
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex_ = buildIndex;
    // The queue shares ownership, so dropping the returned handle does not cancel the load.
    Get().loads.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(IndexOf(name));
}

void SceneManager::Load(int buildIndex) {
    State& s = Get();
    const Entry& entry = s.scenes[static_cast<std::size_t>(buildIndex)];
    // The new scene is active before the old one goes, so objects made by dying hooks have a home.
    std::unique_ptr<Scene> old = std::move(s.loaded);
    s.loaded = std::make_unique<Scene>(entry.name, buildIndex);
    // Set by hand because SceneCreated fills only an empty active pointer. SceneDestroyed then
    // leaves it alone for the old scene, which no longer matches.
    s.active = s.loaded.get();
    old.reset();
    Scene& scene = *s.loaded;
    {
        const ComponentLifecycle::BuildScope build;
        const Builder builder = entry.builder;  // the builder may add scenes to the list
        builder(scene);
    }
    s.sceneLoaded.Invoke(scene);
}

Scene& SceneManager::GetActiveScene() {
    Scene* active = Get().active;
    if (active == nullptr) {
        throw std::logic_error("There is no active scene");
    }
    return *active;
}

Scene* SceneManager::activeScene() {
    return Get().active;
}

void SceneManager::SetActiveScene(Scene* scene) {
    Get().active = scene;
}

Scene& SceneManager::PersistentScene() {
    State& s = Get();
    if (!s.persistent) {
        // The tagged constructor is private to Scene and its friends, so std::make_unique could
        // not call it.
        s.persistent.reset(new Scene(Scene::PersistentTag{}, "DontDestroyOnLoad"));
    }
    return *s.persistent;
}

Scene* SceneManager::persistentSceneIfAny() {
    return Get().persistent.get();
}

void SceneManager::Tick(float realDt) {
    State& s = Get();
    // A scene's Tick covers the persistent scene as well; that one is ticked directly only when no
    // scene is active.
    if (s.active != nullptr) {
        s.active->Tick(realDt);
    } else if (s.persistent) {
        s.persistent->Tick(realDt);
    }
    // Not reached when the frame throws; a pending load then stays noted until a later Tick
    // completes.
    ApplyPendingLoads();
}

void SceneManager::ApplyPendingLoads() {
    State& s = Get();
    if (s.pendingLoad) {
        const int index = *s.pendingLoad;
        // Cleared before the load, so a builder that throws is not run again next frame.
        s.pendingLoad.reset();
        Load(index);
    }
    if (s.loads.empty()) {
        return;
    }
    // A copy, because the queue's own reference is popped before Load and the caller may have
    // dropped theirs. An operation held back by allowSceneActivation also holds back those queued
    // behind it.
    const std::shared_ptr<AsyncOperation> operation = s.loads.front();
    if (operation->stage_ < kLoadStages) {
        // Progress goes 0.3, 0.6, 0.9 over three calls; when activation is allowed, the third call
        // also loads the scene.
        ++operation->stage_;
        // The last stage is exactly the held progress, so "progress >= 0.9" holds for waiting loaders.
        operation->progress_ = operation->stage_ == kLoadStages
                                   ? kHeldProgress
                                   : kHeldProgress * static_cast<float>(operation->stage_) / kLoadStages;
    }
    if (operation->stage_ >= kLoadStages && operation->allowSceneActivation) {
        s.loads.pop_front();
        Load(operation->buildIndex_);
        // Set only after Load returns, so code run by the builder still sees the operation as
        // unfinished.
        operation->progress_ = 1.0f;
        operation->done_ = true;
    }
}

Event<Scene&>& SceneManager::sceneLoaded() {
    return Get().sceneLoaded;
}

void SceneManager::RemoveSystem(SceneSystem* system) {
    std::erase_if(Get().systems,
                  [system](const std::unique_ptr<SceneSystem>& held) { return held.get() == system; });
}

std::vector<std::unique_ptr<SceneSystem>>& SceneManager::Systems() {
    return Get().systems;
}

void SceneManager::SceneCreated(Scene* scene) {
    State& s = Get();
    if (s.active == nullptr) {
        s.active = scene;
    }
}

void SceneManager::SceneDestroyed(Scene* scene) {
    State& s = Get();
    if (s.active == scene) {
        // When a standalone active scene goes, the loaded scene takes over again, unless it is
        // itself the one being destroyed.
        s.active = s.loaded && s.loaded.get() != scene ? s.loaded.get() : nullptr;
    }
}

void SceneManager::Reset() {
    State& s = Get();
    s.pendingLoad.reset();
    s.loads.clear();
    // Moved out first, so SceneDestroyed finds no loaded scene to fall back on while this one is
    // torn down.
    std::unique_ptr<Scene> loaded = std::move(s.loaded);
    loaded.reset();
    std::unique_ptr<Scene> persistent = std::move(s.persistent);
    persistent.reset();
    // A standalone active scene is not owned here: it is forgotten, not destroyed.
    s.active = nullptr;
    s.scenes.clear();
    // Systems go last, so destroy hooks of the scenes above can still find them. Listeners of
    // sceneLoaded stay subscribed.
    s.systems.clear();
}

}  // namespace platform
