/*
 * Owns the objects of a scene and runs the frame over them. objects_ holds ownership, while
 * roots_, updates_ and the phase lists are plain pointers that must be kept in step with it. A
 * component needs its slot in updates_ before it can join the phase lists, which RunStarts
 * arranges just before its Start. Removal leaves null holes, and CompactUpdates closes them once
 * no walk is running. Tick passes this scene and the persistent one to RunFrame, which takes each
 * step through all scenes before the next and holds the first error back until the bookkeeping is
 * done.
 */
#include "platform/engine/Scene.hpp"

#include <exception>
#include <stdexcept>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/DepthScope.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Scheduler.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// One flag for all scenes, so a hook that ticks a different scene is refused as well.
bool& FrameFlag() {
    static bool inFrame = false;
    return inFrame;
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {
    SceneManager::SceneCreated(this);
}

// The persistent scene is not announced to SceneManager here, and the destructor matches that by
// not reporting its end.
Scene::Scene(PersistentTag, std::string name) : name_(std::move(name)), buildIndex_(-1), persistent_(true) {}

Scene::~Scene() {
    // Objects go before the systems, so hooks that run while objects die still find systems_
    // filled.
    DestroyAll();
    systems_.clear();
    if (!persistent_) {
        SceneManager::SceneDestroyed(this);
    }
}

void Scene::DestroyAll() {
    unloading_ = true;
    // Hooks of dying objects may create new ones; they go too, up to a sane limit.
    for (int pass = 0; pass < 1000 && !roots_.empty(); ++pass) {
        // Takes the front root afresh on each pass, because destroying one can change roots_ and
        // would invalidate an iterator.
        ComponentLifecycle::DestroyNow(roots_.front()->gameObject());
    }
    if (!roots_.empty()) {
        Log::Error("Scene \"{}\": objects kept being created while it was unloading; freeing them", name_);
    }
    roots_.clear();
    // This frees what the loop left over; the other lists own nothing and are emptied so that they
    // keep no pointers to freed objects.
    objects_.clear();
    updates_.clear();
    for (auto& list : phases_) {
        list.clear();
    }
    unstarted_.clear();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    // The parent's scene does the work, so a child is always created in the same scene as its
    // parent.
    if (parent != nullptr && parent->gameObject()->scene() != this) {
        return parent->gameObject()->scene()->CreateGameObject(std::move(name), parent);
    }
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    Adopt(std::move(object));
    Transform* transform = raw->transform();
    // A new transform goes into either its parent's children or roots_, not both; AllGameObjects
    // walks down from the roots and would otherwise list it twice.
    if (parent != nullptr) {
        transform->parent_ = parent;
        parent->children_.push_back(transform);
    } else {
        roots_.push_back(transform);
    }
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* root : roots_) {
        result.push_back(root->gameObject());
    }
    return result;
}

std::vector<GameObject*> Scene::AllGameObjects() const {
    std::vector<GameObject*> result;
    for (Transform* root : roots_) {
        for (GameObject* object : root->gameObject()->Subtree(true)) {
            result.push_back(object);
        }
    }
    return result;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

// Gives up ownership in constant time by moving the last object into the gap: releasing index 1 of
// 4 moves the object at 3 to 1 and updates its sceneIndex_. The order of objects_ is therefore not
// stable. Parent links and roots_ are left untouched here.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const std::size_t index = object->sceneIndex_;
    if (index >= objects_.size() || objects_[index].get() != object) {
        throw std::logic_error("Scene \"" + name_ + "\" does not hold \"" + object->name() + "\"");
    }
    std::unique_ptr<GameObject> released = std::move(objects_[index]);
    // When the object is itself the last, its entry has just been moved from and is null, so
    // writing sceneIndex_ through it would crash.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    return released;
}

void Scene::AddToUpdates(Component* component) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
        return;
    }
    // sceneSlot_ is both the index in updates_ and the sort key that orders the phase lists.
    component->sceneSlot_ = static_cast<int>(updates_.size());
    updates_.push_back(component);
}

void Scene::RemoveFromUpdates(Component* component) {
    const int slot = component->sceneSlot_;
    // The entry must still be this component, or an outdated slot would wipe out another one. It
    // is nulled, not erased, so the other slots and a running walk stay valid.
    if (slot >= 0 && static_cast<std::size_t>(slot) < updates_.size() && updates_[slot] == component) {
        updates_[slot] = nullptr;
        holes_ = true;
    }
    component->sceneSlot_ = -1;
    RemoveFromPhases(component);
}

// Bit n of hooks_ stands for phases_[n], so a value of 5 joins lists 0 and 2. Lists that already
// hold the component are skipped, which makes a repeated call harmless.
void Scene::AddToPhases(Component* component) {
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        if ((component->hooks_ & (1u << phase)) == 0 || component->phaseSlots_[phase] >= 0) {
            continue;
        }
        std::vector<Component*>& list = phases_[phase];
        // Mostly an append: components usually start in creation order. Holes may sit on either side.
        std::size_t at = list.size();
        // Finds the place by sceneSlot_, looking past holes. With slots [2, hole, 7] and a new
        // slot 5, this walks back to index 1, and the loop below moves on to 2, just before 7.
        while (at > 0 && (list[at - 1] == nullptr || list[at - 1]->sceneSlot_ > component->sceneSlot_)) {
            --at;
        }
        // Stepping over holes also turns a place before trailing holes into a plain append, which
        // is allowed during a walk.
        while (at < list.size() && list[at] == nullptr) {
            ++at;
        }
        // An insertion in the middle would shift entries under a running walk, so that one
        // component would be visited twice. An append shifts nothing.
        if (at != list.size() && iterating_ > 0) {
            throw std::logic_error("Scene \"" + name_ +
                                   "\": a component started while its scene was iterating");
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), component);
        // Everything behind the new entry moved by one. With an old phaseSlots_ value,
        // RemoveFromPhases would not recognise the component and would leave its pointer in the
        // list.
        for (std::size_t i = at; i < list.size(); ++i) {
            if (list[i] != nullptr) {
                list[i]->phaseSlots_[phase] = static_cast<int>(i);
            }
        }
    }
}

void Scene::RemoveFromPhases(Component* component) {
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        const int slot = component->phaseSlots_[phase];
        std::vector<Component*>& list = phases_[phase];
        if (slot >= 0 && static_cast<std::size_t>(slot) < list.size() && list[slot] == component) {
            list[slot] = nullptr;
            holes_ = true;
        }
        component->phaseSlots_[phase] = -1;
    }
}

// Closes the holes in place, keeping the order: [A, hole, B] becomes [A, B] and B's slot drops
// from 2 to 1. Because the relative order stays, the phase lists remain sorted by sceneSlot_.
// During a walk it does nothing and holes_ stays set for a later call.
void Scene::CompactUpdates() {
    if (!holes_ || iterating_ > 0) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : updates_) {
        if (component != nullptr) {
            component->sceneSlot_ = static_cast<int>(kept);
            updates_[kept++] = component;
        }
    }
    updates_.resize(kept);
    for (std::size_t phase = 0; phase < phases_.size(); ++phase) {
        std::vector<Component*>& list = phases_[phase];
        std::size_t held = 0;
        for (Component* component : list) {
            if (component != nullptr) {
                component->phaseSlots_[phase] = static_cast<int>(held);
                list[held++] = component;
            }
        }
        list.resize(held);
    }
    holes_ = false;
}

void Scene::QueueStart(Component* component) {
    unstarted_.emplace_back(component);
}

bool Scene::InFrame() {
    return FrameFlag();
}

void Scene::Tick(float realDt) {
    // This scene comes first because RunFrame treats the front entry as the main scene. The test
    // below keeps the persistent scene from running twice when it is the one being ticked.
    std::vector<Scene*> scenes{this};
    Scene* persistent = SceneManager::persistentSceneIfAny();
    if (persistent != nullptr && persistent != this) {
        scenes.push_back(persistent);
    }
    RunFrame(scenes, realDt);
}

void Scene::RunStarts(std::exception_ptr& failure) {
    // Index walk: a Start may create components, which then start in this same step. A Start that throws
    // does not keep the rest of the list from starting; its error is kept for the end of the frame.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // Skips components that are gone, already started (queued twice), not live, or now in
        // another scene. The list is cleared afterwards, so a skipped one gets its Start only if
        // it is queued again.
        if (component == nullptr || component->started_ || !component->live_ ||
            component->gameObject()->scene() != this) {
            continue;
        }
        // Set before the call, so a Start that throws is not tried again next frame. The phase
        // lists are joined first too, so a removal from inside Start finds the entries to clear.
        component->started_ = true;
        AddToPhases(component);
        try {
            component->Start();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    unstarted_.clear();
}

void Scene::RunPhase(std::size_t phase, void (Component::*hook)()) {
    CompactUpdates();
    // Counts the walk, so that removals leave holes instead of shifting the list under it.
    const DepthScope walk(iterating_);
    // Components that join during the walk (moved in from another scene) have slots past the count taken
    // here and wait for the next frame; one enabled during the walk is reached when its turn comes.
    const int count = static_cast<int>(updates_.size());
    // A reference with an index, not iterators, because an append during the walk may reallocate
    // the list.
    const std::vector<Component*>& list = phases_[phase];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (component == nullptr) {
            continue;
        }
        // The list is sorted by sceneSlot_, so all later entries are newcomers too. With a count
        // of 10, the first slot of 10 or more ends the walk.
        if (component->sceneSlot_ >= count) {
            break;
        }
        // Read at the component's turn, so one switched off earlier in this walk is passed over.
        if (component->live_) {
            (component->*hook)();
        }
    }
}

// The phase numbers here and in the next two methods must match the bit order of hooks_, or
// components would get the wrong hook.
void Scene::RunFixedUpdates() {
    RunPhase(0, &Component::FixedUpdate);
}

void Scene::RunUpdates() {
    RunPhase(1, &Component::Update);
}

void Scene::RunLateUpdates() {
    RunPhase(2, &Component::LateUpdate);
}

// scenes must not be empty; its front entry is the main scene.
void Scene::RunFrame(const std::vector<Scene*>& scenes, float realDt) {
    bool& inFrame = FrameFlag();
    if (inFrame) {
        throw std::logic_error("Scene::Tick called while a frame is running");
    }
    inFrame = true;
    // Lowers the flag on every way out, including the rethrow at the end; otherwise each later
    // Tick would be refused.
    struct EndFrame {
        bool& flag;
        ~EndFrame() { flag = false; }
    } endFrame{inFrame};

    Scene& main = *scenes.front();
    const auto& processSystems = SceneManager::Systems();
    // Systems are looked up by index each time: a hook may add another system.
    const auto eachSystem = [&](auto&& hook) {
        // Process-wide systems run once per step, with the main scene; after them each scene's own
        // systems run with that scene.
        for (std::size_t i = 0; i < processSystems.size(); ++i) {
            hook(*processSystems[i], main);
        }
        for (Scene* scene : scenes) {
            for (std::size_t i = 0; i < scene->systems_.size(); ++i) {
                hook(*scene->systems_[i], *scene);
            }
        }
    };

    Time::BeginFrame(realDt);

    // The first error of a hook ends the frame's user steps; the bookkeeping below still runs, so the
    // scene is whole for the next frame, and then the error leaves Tick.
    std::exception_ptr failure;
    const auto keepFirst = [&failure] {
        if (!failure) {
            failure = std::current_exception();
        }
    };
    // Has its own try block, so that an input error still lets the starts run, though steps 3 to 7
    // are then skipped.
    try {
        // 1. Input.
        eachSystem([](SceneSystem& system, Scene& scene) { system.SampleInput(scene); });
    } catch (...) {
        keepFirst();
    }

    // 2. Start (the whole list, even after an error).
    for (Scene* scene : scenes) {
        scene->RunStarts(failure);
    }

    if (!failure) {
        try {
            // 3. Fixed steps.
            while (Time::FixedStepDue()) {
                Time::BeginFixedStep();
                // Calls EndFixedStep even when a hook throws, so the frame does not go on with a
                // step left open.
                struct LeaveStep {
                    ~LeaveStep() { Time::EndFixedStep(); }
                } leaveStep;
                for (Scene* scene : scenes) {
                    scene->RunFixedUpdates();
                }
                const float dt = Time::fixedDeltaTime();
                eachSystem([dt](SceneSystem& system, Scene& scene) { system.FixedStep(scene, dt); });
                // A separate pass, so contacts go out only after all systems in all scenes have
                // stepped.
                eachSystem([](SceneSystem& system, Scene& scene) { system.DispatchContacts(scene); });
                Scheduler::RunFixedStep(scenes);
            }

            // 4. Update.
            for (Scene* scene : scenes) {
                scene->RunUpdates();
            }

            // 5. Delayed calls and routines.
            Scheduler::RunDue(scenes);

            // 6. Animation.
            const float gameDt = Time::deltaTime();
            const float realFrameDt = Time::unscaledDeltaTime();
            eachSystem([gameDt, realFrameDt](SceneSystem& system, Scene& scene) {
                system.Animate(scene, gameDt, realFrameDt);
            });

            // 7. LateUpdate, rendering, end of frame; deferred destruction follows below.
            for (Scene* scene : scenes) {
                scene->RunLateUpdates();
            }
            eachSystem([](SceneSystem& system, Scene& scene) { system.Render(scene); });
            Scheduler::RunEndOfFrame(scenes);
        } catch (...) {
            keepFirst();
        }
    }

    // Bookkeeping, also after an error.
    Scheduler::Compact();
    try {
        ComponentLifecycle::RunDeferredDestroys();
    } catch (...) {
        keepFirst();
    }
    // Comes after the deferred destruction, so holes made by it are closed as well.
    for (Scene* scene : scenes) {
        scene->CompactUpdates();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace platform
