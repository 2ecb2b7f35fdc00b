/*
 * Turns changes of activity, enabled flags and requests for destruction into hook calls. Refresh
 * compares a component's live flag with the state it ought to have and runs the hooks that close
 * the gap; while a BuildScope is open, components that have not woken are queued and refreshed
 * when the outermost scope ends. Destruction either happens at once through DestroyNow or waits in
 * a list from which RunDeferredDestroys takes what is due. Hooks are free to change or destroy
 * other things, so a flag is set before the hook it stands for, and components are followed by Ref
 * while hooks run.
 */
#include "platform/engine/ComponentLifecycle.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Scheduler.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// depth counts the open BuildScopes; queued holds, in order of arrival, the components whose Awake
// waits for it to return to 0.
struct BuildState {
    int depth = 0;
    std::vector<Ref<Component>> queued;
};

// Allocated once and never deleted, so it outlasts static destruction at program exit.
BuildState& Build() {
    static auto* state = new BuildState();
    return *state;
}

// due is on the Time::preciseTime() clock, in seconds; minus infinity means the next pass.
struct PendingDestroy {
    Ref<Object> object;
    double due;
};

std::vector<PendingDestroy>& Pending() {
    static auto* pending = new std::vector<PendingDestroy>();
    return *pending;
}

// Takes a Ref to each component up front, so a caller can run hooks while it walks the result even
// if they change the component lists.
std::vector<Ref<Component>> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<Ref<Component>> result;
    for (GameObject* object : objects) {
        for (Component* component : object->GetAllComponents()) {
            result.emplace_back(component);
        }
    }
    return result;
}

// Runs a hook of a dying object; an error is kept (the first one) so that the destruction still completes.
template <class Hook>
void Guarded(std::exception_ptr& failure, Hook&& hook) {
    try {
        hook();
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
}

void RethrowIf(const std::exception_ptr& failure) {
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

// The count of exceptions in flight is kept so that the destructor can tell a failed build from a
// build made during an unrelated unwind: opened at 1 and closed at 1 is a normal end, closed at 2
// is a failure.
ComponentLifecycle::BuildScope::BuildScope() : uncaught_(std::uncaught_exceptions()) {
    ++Build().depth;
}

ComponentLifecycle::BuildScope::~BuildScope() {
    BuildState& build = Build();
    // With two nested scopes the inner one takes the depth from 2 to 1 and leaves; the outer one
    // takes it to 0 and empties the queue.
    if (--build.depth > 0) {
        return;
    }
    // The queue is moved out before hooks run, because an Awake may open a build of its own and
    // push to the shared list.
    std::vector<Ref<Component>> queued = std::move(build.queued);
    build.queued.clear();
    if (std::uncaught_exceptions() > uncaught_) {
        // A failed build: no user code runs while the error unwinds.
        for (const Ref<Component>& ref : queued) {
            // Clearing the flag lets a later Refresh queue the component again; left set, it would
            // block that.
            if (Component* component = ref.Get()) {
                component->awakeQueued_ = false;
            }
        }
        return;
    }
    for (const Ref<Component>& ref : queued) {
        if (Component* component = ref.Get()) {
            component->awakeQueued_ = false;
            Refresh(*component);
        }
    }
}

void ComponentLifecycle::Refresh(Component& component) {
    GameObject& object = *component.gameObject_;
    // A lambda because the answer is needed twice: before Awake, and again after it, when hooks
    // may have deactivated or doomed the object.
    const auto active = [&] {
        return !component.destroying_ && !object.destroying_ && object.activeInHierarchy();
    };
    if (!active()) {
        // Cleared before the hook, so a Refresh reached from inside OnDisable does not run it a
        // second time.
        if (component.live_) {
            component.live_ = false;
            component.OnDisable();
        }
        return;
    }
    const Ref<Component> self(&component);
    if (!component.awoken_) {
        // Only the first waking waits for the build. The flag keeps a component refreshed several
        // times during it from being queued twice.
        if (Build().depth > 0) {
            if (!component.awakeQueued_) {
                component.awakeQueued_ = true;
                Build().queued.push_back(self);
            }
            return;
        }
        // Set before the call so that a nested Refresh cannot run Awake again. enabled_ is not
        // read until afterwards, which is why a disabled component on an active object still
        // wakes.
        component.awoken_ = true;
        component.Awake();
        if (!self) {
            return;
        }
    }
    // Awake or an earlier hook may have changed anything: decide on the state as it is now.
    const bool shouldLive = component.enabled_ && active();
    // If a nested Refresh inside Awake has already made the component live, neither branch runs
    // and OnEnable is not repeated.
    if (shouldLive && !component.live_) {
        component.live_ = true;
        if (!component.started_ && object.scene_ != nullptr) {
            object.scene_->QueueStart(&component);
        }
        component.OnEnable();
    } else if (!shouldLive && component.live_) {
        component.live_ = false;
        component.OnDisable();
    }
}

void ComponentLifecycle::RefreshSubtree(GameObject& root) {
    // Inactive objects are included, since those that have just been switched off are the ones
    // that need OnDisable.
    for (const Ref<Component>& ref : ComponentsOf(root.Subtree(true))) {
        if (Component* component = ref.Get()) {
            Refresh(*component);
            // Routines end with their object's activity; delayed calls go on.
            if (ref && !component->gameObject()->activeInHierarchy()) {
                Scheduler::StopAll(*component);
            }
        }
    }
}

void ComponentLifecycle::DestroyNow(Object* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    }
}

// Each round runs all its OnDisable hooks, then all its OnDestroy hooks, and only then drops
// scheduled work and update entries. Nothing is freed by this method until the rounds are over.
void ComponentLifecycle::DestroyGameObjectNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    const Ref<GameObject> self(&object);
    object.destroying_ = true;
    std::exception_ptr failure;
    // Hooks may add children or components to the dying subtree: repeat until nothing new appears.
    for (;;) {
        const std::vector<GameObject*> subtree = object.Subtree(true);
        for (GameObject* member : subtree) {
            member->destroying_ = true;
        }
        std::vector<Ref<Component>> fresh;
        for (const Ref<Component>& ref : ComponentsOf(subtree)) {
            // Components marked in an earlier round are passed over, so a round handles newcomers
            // only. If three components die and one OnDestroy adds a fourth, the rounds take 3, 1
            // and 0, and the last ends the loop.
            if (!ref->destroying_) {
                ref->destroying_ = true;
                fresh.push_back(ref);
            }
        }
        if (fresh.empty()) {
            break;
        }
        for (const Ref<Component>& ref : fresh) {
            if (Component* component = ref.Get(); component != nullptr && component->live_) {
                component->live_ = false;
                Guarded(failure, [component] { component->OnDisable(); });
            }
        }
        for (const Ref<Component>& ref : fresh) {
            // A component that never woke gets no OnDestroy, matching the Awake it did not have.
            if (Component* component = ref.Get(); component != nullptr && component->awoken_) {
                Guarded(failure, [component] { component->OnDestroy(); });
            }
        }
        for (const Ref<Component>& ref : fresh) {
            if (Component* component = ref.Get()) {
                // Comes after both hooks so that calls or routines they arm on this component are
                // dropped as well.
                Scheduler::Forget(*component);
                if (Scene* scene = component->gameObject()->scene()) {
                    scene->RemoveFromUpdates(component);
                }
            }
        }
    }
    if (!self) {
        RethrowIf(failure);
        return;
    }
    // Out of the hierarchy, then out of the scene; children are freed before their parents.
    Transform* transform = object.transform();
    std::erase(transform->Siblings(), transform);
    transform->parent_ = nullptr;
    Scene* scene = object.scene();
    std::vector<std::unique_ptr<GameObject>> doomed;
    // Subtree lists parents before their children. For A with children B and C the list is A, B,
    // C, and popping from the back frees C, B, then A.
    for (GameObject* member : object.Subtree(true)) {
        doomed.push_back(scene->Release(member));
    }
    while (!doomed.empty()) {
        doomed.pop_back();
    }
    RethrowIf(failure);
}

void ComponentLifecycle::DestroyComponentNow(Component& component) {
    if (component.destroying_) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        throw std::logic_error("Destroying the Transform of \"" + component.name() +
                               "\" is not allowed: destroy the GameObject instead");
    }
    const Ref<Component> self(&component);
    // The owner is watched too, because a hook may destroy the whole object, and its component
    // list is needed further down.
    const Ref<GameObject> owner(component.gameObject());
    component.destroying_ = true;
    std::exception_ptr failure;
    if (component.live_) {
        component.live_ = false;
        Guarded(failure, [&component] { component.OnDisable(); });
    }
    if (self && component.awoken_) {
        Guarded(failure, [&component] { component.OnDestroy(); });
    }
    if (!self || !owner) {
        RethrowIf(failure);
        return;  // the hooks destroyed the whole object
    }
    Scheduler::Forget(component);
    GameObject& object = *owner;
    if (object.scene_ != nullptr) {
        object.scene_->RemoveFromUpdates(&component);
    }
    auto it = std::find_if(object.components_.begin(), object.components_.end(),
                           [&](const std::unique_ptr<Component>& held) { return held.get() == &component; });
    if (it != object.components_.end()) {
        // Taken out of the list, with the remembered lookups cleared, before its destructor runs
        // at the end of this block.
        std::unique_ptr<Component> doomed = std::move(*it);
        object.components_.erase(it);
        object.ForgetLookups();
    }
    RethrowIf(failure);
}

void ComponentLifecycle::DestroyLater(Object* object, float delay) {
    if (object == nullptr) {
        return;
    }
    // Refused at the call, so the error reaches the code that asked and not the later deferred
    // pass.
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        throw std::logic_error("Destroying the Transform of \"" + transform->name() +
                               "\" is not allowed: destroy the GameObject instead");
    }
    if (delay <= 0.0f) {
        // Repeated requests without delay collapse into one entry. Timed requests are not merged;
        // once the object is gone, leftover entries are discarded by the next pass.
        if (object->destroyPending_) {
            return;
        }
        object->destroyPending_ = true;
        Pending().push_back({Ref<Object>(object), -std::numeric_limits<double>::infinity()});
        return;
    }
    Pending().push_back({Ref<Object>(object), Time::preciseTime() + delay});
}

void ComponentLifecycle::RunDeferredDestroys() {
    auto& pending = Pending();
    std::exception_ptr failure;
    // Destructions asked for by OnDestroy hooks happen in the same pass; the cap only stops a hook that
    // keeps making and destroying objects forever.
    for (int pass = 0; pass < 16; ++pass) {
        const double now = Time::preciseTime();
        std::vector<Ref<Object>> due;
        // Due entries leave the list before any of them is destroyed, since hooks may add new
        // entries to the same list.
        std::erase_if(pending, [&](const PendingDestroy& entry) {
            if (!entry.object) {
                return true;
            }
            // The small tolerance absorbs rounding: at time 2.0, an entry due at 2.0000005 already
            // counts.
            if (entry.due <= now + 1e-6) {
                due.push_back(entry.object);
                return true;
            }
            return false;
        });
        if (due.empty()) {
            break;
        }
        // Whatever the hooks add as due is picked up by the next pass; after 16 passes the
        // remainder stays listed for the next call.
        for (const Ref<Object>& ref : due) {
            // One failing hook does not spare the other objects due now.
            Guarded(failure, [&ref] { DestroyNow(ref.Get()); });
        }
    }
    RethrowIf(failure);
}

void ComponentLifecycle::MoveSubtree(GameObject& root, Scene& to) {
    Scene* from = root.scene_;
    if (from == &to) {
        return;
    }
    for (GameObject* member : root.Subtree(true)) {
        to.Adopt(from->Release(member));
        for (Component* component : member->GetAllComponents()) {
            // Transforms are never put in the update lists: the GameObject constructor adds them
            // without going through Attach.
            if (dynamic_cast<Transform*>(component) != nullptr) {
                continue;
            }
            from->RemoveFromUpdates(component);
            to.AddToUpdates(component);
            // Started components rejoin the per-hook lists at once. A live one still waiting for
            // Start is queued in the new scene instead, so that its Start still comes.
            if (component->started_) {
                to.AddToPhases(component);
            }
            if (component->live_ && !component->started_) {
                to.QueueStart(component);
            }
        }
    }
}

}  // namespace platform
