#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace platform {

class Scene;
class Transform;

/// An object in a scene: a name, a tag, a layer, an active flag, one Transform and its components, which it
/// owns. Made by Scene::CreateGameObject or Instantiate, owned by its scene, destroyed by Destroy.
class GameObject final : public Object {
  public:
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    /// The scene that owns this object.
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31 (physics and camera masks).
    int layer() const { return layer_; }
    /// Throws std::logic_error outside 0..31.
    void SetLayer(int layer);

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;
    /// Activation runs Awake (first time) and OnEnable in the subtree; deactivation runs OnDisable and ends
    /// the subtree's routines (delayed calls go on).
    void SetActive(bool active);

    /// Creates a component of type T with the given constructor arguments and attaches it. When the object
    /// is active its Awake and OnEnable run inside the call (after the build, inside Instantiate).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->hooks_ = Component::HooksOf<T>();
        Attach(std::move(component));
        return raw;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        // Remembered per type until the components change: layout and physics ask the same each frame.
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups_) {
            if (lookup.type == type) {
                return const_cast<T*>(static_cast<const T*>(lookup.found));
            }
        }
        T* result = nullptr;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                result = typed;
                break;
            }
        }
        lookups_[nextLookup_] = {type, static_cast<const void*>(result)};
        nextLookup_ = (nextLookup_ + 1) % lookups_.size();
        return result;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        if (GetComponent<T>() == nullptr) {
            return result;  // the remembered answer spares the scan for the usual case of none
        }
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                result.push_back(typed);
            }
        }
        return result;
    }
    /// Depth first, this object first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (GameObject* object : Subtree(includeInactive)) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        for (GameObject* object : Subtree(includeInactive)) {
            for (T* found : object->GetComponents<T>()) {
                result.push_back(found);
            }
        }
        return result;
    }
    /// This object first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every component, the Transform first.
    std::vector<Component*> GetAllComponents() const;

    /// Calls the named method on every component that has it (see MethodTable). With RequireReceiver,
    /// no receiver at all is a logic error.
    void SendMessage(std::string_view methodName, MethodArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    /// The first object active in the hierarchy with this name, in the active scene and then the
    /// persistent one; a name with '/' is a path from a root ("Canvas/Menu/Play"). nullptr when none.
    static GameObject* Find(std::string_view name);
    /// The first active object with this tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// This object and its descendants, depth first in child order.
    std::vector<GameObject*> Subtree(bool includeInactive = true) const;
    GameObject* ParentObject() const;

  private:
    friend class Scene;
    friend class ComponentLifecycle;
    friend class Component;
    friend class Transform;

    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);

    struct Lookup {
        const std::type_info* type = nullptr;
        const void* found = nullptr;
    };
    void ForgetLookups() const { lookups_ = {}; }

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<Lookup, 4> lookups_{};  // GetComponent answers, cleared when components_ changes
    mutable std::size_t nextLookup_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::size_t sceneIndex_ = 0;  // position in the scene's storage
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace platform
