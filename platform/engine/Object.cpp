/*
 * Gives each object its instance id and registry handle, and implements cloning, destruction and
 * the move to the persistent scene. Both Instantiate overloads go through Clone, which builds the
 * template's subtree inside a build scope; destruction is handed on to ComponentLifecycle. An
 * object is registered for as long as its Object base exists, so its handle is still registered
 * while derived destructors run.
 */
#include "platform/engine/Object.hpp"

#include <functional>
#include <stdexcept>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

int NextInstanceId() {
    // Game objects and components share this counter; the first id is 1.
    static int last = 0;
    return ++last;
}

// The clone is built, named and placed inside one build scope, so its components wake up placed.
GameObject* Clone(const Template& original, Transform* parent,
                  const std::function<void(GameObject&)>& place) {
    if (!original) {
        throw std::logic_error("The template you want to instantiate is empty");
    }
    // A parent decides the scene, so a clone under a persistent parent is persistent too,
    // whichever scene is active.
    Scene& scene = parent != nullptr ? *parent->gameObject()->scene() : SceneManager::GetActiveScene();
    GameObject* root = nullptr;
    {
        // The inner block ends the scope before the return, so the caller receives a root whose
        // active components are already awake.
        const ComponentLifecycle::BuildScope build;
        root = scene.CreateGameObject(original.name(), parent);
        original.Build(*root);
        // Set after Build, so the clone's name wins over one the builder gave the root.
        root->SetName(original.name() + "(Clone)");
        if (place) {
            place(*root);
        }
    }
    return root;
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()), handle_(ObjectRegistry::Add(this)) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), handle_(ObjectRegistry::Add(this)) {}

Object::~Object() {
    ObjectRegistry::Remove(handle_);
}

void Object::Destroy(Object* object, float delay) {
    ComponentLifecycle::DestroyLater(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    ComponentLifecycle::DestroyNow(object);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    return Clone(original, parent, nullptr);
}

GameObject* Object::Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // Runs after the builder, so this world placement replaces the root's own. Capturing by
    // reference works because Clone calls it before returning.
    return Clone(original, parent,
                 [&](GameObject& root) { root.transform()->SetPositionAndRotation(position, rotation); });
}

void Object::DontDestroyOnLoad(GameObject* root) {
    if (root == nullptr) {
        return;
    }
    if (root->transform()->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects; \"{}\" stays in its scene",
                     root->name());
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    Scene* from = root->scene();
    // Already persistent: returning here keeps the root's position in the list instead of moving
    // it to the end.
    if (from == &persistent) {
        return;
    }
    // The root lists are updated by hand on both sides of the move, so that the root is listed in
    // one scene only. The old scene was read above, before the subtree changes scenes.
    std::erase(from->roots_, root->transform());
    ComponentLifecycle::MoveSubtree(*root, persistent);
    persistent.roots_.push_back(root->transform());
}

}  // namespace platform
