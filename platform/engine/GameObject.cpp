/*
 * Implements the object that owns components and takes its place in the tree through its
 * Transform. The constructor creates that Transform; Attach adds further components and hands them
 * to the scene and to ComponentLifecycle, which may wake them at once. Activity is worked out on
 * demand by walking up the parents, and SetActive has the subtree refreshed only when the result
 * changes. Subtree walks downwards, and the static finders build on it or on the scene roots to
 * search the active scene first and the persistent one after it.
 */
#include "platform/engine/GameObject.hpp"

#include <stdexcept>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// The scenes searched by the static finders, in order.
std::vector<Scene*> SearchedScenes() {
    std::vector<Scene*> scenes;
    Scene* active = SceneManager::activeScene();
    Scene* persistent = SceneManager::persistentSceneIfAny();
    if (active != nullptr) {
        scenes.push_back(active);
    }
    // The persistent scene may itself be the active one; listing it twice would return its objects
    // twice.
    if (persistent != nullptr && persistent != active) {
        scenes.push_back(persistent);
    }
    return scenes;
}

// Gathers a new list on each call, in scene order, then root order, then parents before children.
// The finders that return one object take the first match in this order. An inactive root
// contributes nothing, whatever its children's own flags say.
std::vector<GameObject*> ActiveObjects() {
    std::vector<GameObject*> result;
    for (Scene* scene : SearchedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (GameObject* object : root->Subtree(false)) {
                result.push_back(object);
            }
        }
    }
    return result;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
    // Placed in the list directly, not through Attach, so it gets no Refresh and no update entry.
    // It is the first component.
    std::unique_ptr<Transform> transform(new Transform());
    transform->gameObject_ = this;
    // Transforms have no hooks: they count as awake and enabled from the start.
    transform->awoken_ = true;
    transform->live_ = true;
    transform->started_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Later components may refer to the transform; free them first. Each leaves the list (and the
    // remembered lookups) before its destructor runs.
    while (!components_.empty()) {
        // Taking from the back leaves the transform, which the constructor put first, until last.
        std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
        ForgetLookups();
        last.reset();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::logic_error(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]");
    }
    layer_ = layer;
}

// An object counts as active only if its own flag and those of all its ancestors are set. With A
// on, its child B off and B's child C on, C is inactive although its own flag is set.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Read before the flag changes and compared afterwards: under an inactive parent the object is
    // inactive either way, so no hooks need to run.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (wasActive != activeInHierarchy() && !destroying_) {
        ComponentLifecycle::RefreshSubtree(*this);
    }
}

// Refresh comes last because it may run Awake and OnEnable at once, and these must find the owner
// set and the component in the list. The raw pointer is not used afterwards, as a hook may have
// destroyed the component.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    scene_->AddToUpdates(raw);
    ComponentLifecycle::Refresh(*raw);
}

// Returns a copy of the list, so the caller can go on walking it while components are added; the
// pointers carry no ownership.
std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (const auto& component : components_) {
        result.push_back(component.get());
    }
    return result;
}

void GameObject::SendMessage(std::string_view methodName, MethodArg arg, SendMessageOptions options) const {
    // Receivers are chosen before the first call, as a called method may change the component
    // list. Components added meanwhile are not called, and those destroyed meanwhile are skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : components_) {
        if (component->Methods().Contains(methodName)) {
            receivers.emplace_back(component.get());
        }
    }
    if (receivers.empty() && options == SendMessageOptions::RequireReceiver) {
        throw std::logic_error("SendMessage " + std::string(methodName) + " has no receiver on \"" + name() +
                               "\"");
    }
    for (const Ref<Component>& receiver : receivers) {
        if (Component* component = receiver.Get()) {
            component->CallMethod(methodName, arg);
        }
    }
}

GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform_->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// Lists this object first and each parent before its children, an order that destruction relies on
// to free children first.
std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<GameObject*> result;
    if (!includeInactive && !activeInHierarchy()) {
        return result;
    }
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        result.push_back(const_cast<GameObject*>(object));
        const auto& children = object->transform_->children();
        // Pushed in reverse because the stack hands back the last one first: for children B and C,
        // C goes in before B, so B and its descendants are listed before C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const GameObject* child = (*it)->gameObject();
            // The child's own flag is enough here, since only objects whose ancestors are active
            // get onto the stack in this mode.
            if (includeInactive || child->activeSelf_) {
                stack.push_back(child);
            }
        }
    }
    return result;
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        // Leading slashes are dropped and the rest is split at the first one left: "/A/B/C" gives
        // the root name "A" and the remainder "B/C".
        while (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Scene* scene : SearchedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->name() != first || !root->activeSelf()) {
                    continue;
                }
                // With nothing after the root name, as in "/A", the root itself is the match.
                Transform* found = rest.empty() ? root->transform() : root->transform()->Find(rest);
                // An inactive match does not end the search; the next root of the same name is
                // tried.
                if (found != nullptr && found->gameObject()->activeInHierarchy()) {
                    return found->gameObject();
                }
            }
        }
        return nullptr;
    }
    // Without a slash the name may match at any depth, not just among the roots.
    for (GameObject* object : ActiveObjects()) {
        if (object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : ActiveObjects()) {
        if (object->CompareTag(tag)) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    for (GameObject* object : ActiveObjects()) {
        if (object->CompareTag(tag)) {
            result.push_back(object);
        }
    }
    return result;
}

}  // namespace platform
