#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRegistry.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class GameObject;
class Template;
class Transform;
template <class T>
class Ref;

/// Base of everything that lives in a scene (GameObject, Component). Objects are owned by their scene
/// (game objects) or their game object (components) and are never copied; hold a Ref<T> to keep a handle.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's name; a component reads and writes the name of its game object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    /// Unique for the whole run, never reused.
    int GetInstanceID() const { return instanceId_; }
    /// True once Destroy was asked for (the object still works until the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

    /// Destroys the object at the end of the current frame, or once delay seconds of game time have passed
    /// (then at the end of that frame). A game object takes its children and components with it. Null is
    /// ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once: OnDisable and OnDestroy run inside the call. Prefer Destroy during a frame.
    static void DestroyImmediate(Object* object);
    /// Builds the template's subtree as a root of the active scene (or under parent, in parent's scene),
    /// names the root "<name>(Clone)" and runs the Awake / OnEnable of its active components inside the
    /// call. The root keeps the placement the builder gave it, local to parent.
    /// Cloning an existing GameObject is not offered: without reflection only templates know how to build.
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    /// As above, then places the root at a world position and rotation.
    static GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    /// Moves a root game object (with its subtree) into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* root);

  protected:
    Object();
    explicit Object(std::string name);

  private:
    template <class T>
    friend class Ref;
    friend class ComponentLifecycle;

    std::string name_;
    int instanceId_;
    ObjectRegistry::Handle handle_;
    bool destroyPending_ = false;
};

}  // namespace platform
