#pragma once

#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {

/// Delivery of UI events to the components of an object that implement a handler interface.
class ExecuteEvents {
  public:
    /// True when object has an enabled, active component implementing Handler.
    template <class Handler>
    static bool CanHandle(const GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy()) {
            return false;
        }
        for (Component* component : object->GetAllComponents()) {
            if (dynamic_cast<Handler*>(component) != nullptr && component->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    /// The first object from object up through its parents that can handle Handler, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (; object != nullptr; object = object->ParentObject()) {
            if (CanHandle<Handler>(object)) {
                return object;
            }
        }
        return nullptr;
    }

    /// Calls method on every enabled component of target implementing Handler. Components destroyed or
    /// disabled by an earlier handler of the same call are skipped. Returns whether any was called.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (target == nullptr || !target->activeInHierarchy()) {
            return false;
        }
        std::vector<Ref<Component>> receivers;
        for (Component* component : target->GetAllComponents()) {
            if (dynamic_cast<Handler*>(component) != nullptr && component->isActiveAndEnabled()) {
                receivers.emplace_back(component);
            }
        }
        bool called = false;
        for (const Ref<Component>& receiver : receivers) {
            Component* component = receiver.Get();
            if (component == nullptr || !component->isActiveAndEnabled()) {
                continue;
            }
            (dynamic_cast<Handler*>(component)->*method)(data);
            called = true;
        }
        return called;
    }

    /// Sends the event to the first object from object upward that handles it. Returns that object.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* object, Data& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(object);
        if (handler != nullptr) {
            Execute<Handler>(handler, data, method);
        }
        return handler;
    }
};

}  // namespace platform
