#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Coroutine.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace platform {

class Collision2D;
class Collider2D;
class GameObject;
class Transform;

/// Whether SendMessage insists that some component has the method.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// A behaviour attached to a GameObject, which owns it. Subclasses override the lifecycle hooks they need:
/// - Awake: once, when the object is first active in the hierarchy (inside AddComponent / Instantiate /
///   the scene build, after the whole subtree is built); runs even when the component is disabled.
/// - OnEnable / OnDisable: each time the component becomes, or stops being, enabled and active.
/// - Start: once, before the component's first Update (frame step 2), only while enabled and active.
/// - Update, FixedUpdate, LateUpdate: each frame / fixed step, while enabled and active, after Start.
/// - OnDestroy: when destroyed, if Awake ran.
/// Delayed calls and routines end with the component; routines also end when its object is deactivated.
/// gameObject() is set only after the constructor returns: do set-up in Awake.
class Component : public Object {
  public:
    ~Component() override;

    /// The owning object; never null while the component exists.
    GameObject* gameObject() const { return gameObject_; }
    /// The owning object's transform.
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    /// Enables or disables the updates (OnEnable / OnDisable run when this changes the live state).
    void SetEnabled(bool enabled);
    /// Enabled, and the object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls by name, through Methods(). An unknown name is a logic error at the call.

    /// Calls the named method after delay seconds of game time (from the next frame's call phase at the
    /// earliest when armed during that phase). Survives deactivation; ends with the component.
    void Invoke(std::string_view methodName, float delay);
    /// Calls the named method after time seconds, then every repeatRate seconds (> 0) of game time.
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    /// Calls the named method after delay seconds of real time, so it comes while the time scale is 0.
    /// Cancelled and reported like Invoke; survives deactivation; ends with the component.
    void InvokeRealtime(std::string_view methodName, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;
    /// Calls the named method on every component of this object that has it, at once.
    void SendMessage(std::string_view methodName, MethodArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    /// Calls the named method of this component at once (animation events use this).
    void CallMethod(std::string_view methodName, const MethodArg& arg = {});

    /// Starts a routine on this component; it runs up to its first wait inside the call and belongs to this
    /// component from then on. On an object that is not active in the hierarchy nothing starts (a warning is
    /// logged) and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    /// Starts the named routine method of this component, with an optional argument.
    Coroutine StartCoroutine(std::string_view methodName, const MethodArg& arg = {});
    void StopCoroutine(Coroutine routine);
    /// Stops the routines started by this name.
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    /// This class's methods by name; override with MethodTable::Of (see MethodTable.hpp).
    virtual const MethodTable& Methods() const;

    // Lifecycle hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact hooks, called by the physics after each step.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }

    /// True once Awake has run.
    bool awoken() const { return awoken_; }
    /// True once Start has run.
    bool started() const { return started_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class ComponentLifecycle;
    friend class Scene;

    // Which of FixedUpdate, Update and LateUpdate the class overrides; the frame skips the others.
    enum Hook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    template <class T>
    static constexpr std::uint8_t HooksOf();

    GameObject* gameObject_ = nullptr;
    std::uint8_t hooks_ = kAllHooks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool awakeQueued_ = false;
    bool destroying_ = false;
    int sceneSlot_ = -1;                         // index in the scene's update list
    std::array<int, 3> phaseSlots_{-1, -1, -1};  // index in each of the scene's per-hook lists
};

// A hook counts as not overridden only when T's member is provably Component's own; anything else (an
// override, a hidden or inaccessible name) counts as overridden, so the frame never skips real work.
template <class T>
constexpr std::uint8_t Component::HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) {
        hooks |= kFixedUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
        hooks |= kUpdateHook;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
        hooks |= kLateUpdateHook;
    }
    return hooks;
}

}  // namespace platform

// The templates above need the complete GameObject; any file that includes Component.hpp gets it.
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
