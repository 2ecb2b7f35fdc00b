#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "platform/engine/Object.hpp"
#include "platform/engine/ObjectRegistry.hpp"

namespace platform {

/// A copyable handle to an Object that reads null once the object is destroyed. An object whose Destroy is
/// pending still reads as alive until the end of the frame, when it is really destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            handle_ = static_cast<const Object*>(object)->handle_;
        }
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Find(handle_)); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Throws std::logic_error when the object is gone.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    /// Same slot and generation: a destroyed object's handles stay equal to each other but not to null.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.handle_.index == b.handle_.index && a.handle_.generation == b.handle_.generation;
    }
    /// Compares liveness: a handle to a destroyed object equals nullptr.
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    /// Registry slot and generation, for diagnostics and tests.
    std::uint32_t slot() const { return handle_.index; }
    std::uint32_t generation() const { return handle_.generation; }

    std::size_t Hash() const { return (static_cast<std::size_t>(handle_.index) << 32) ^ handle_.generation; }

  private:
    T* Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw std::logic_error("Ref: the object has been destroyed or was never set");
        }
        return object;
    }

    ObjectRegistry::Handle handle_;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    std::size_t operator()(const platform::Ref<T>& ref) const { return ref.Hash(); }
};
