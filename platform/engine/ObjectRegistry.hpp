#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Object;

/// The table of live objects behind Ref<T>: a slot per object, with a generation that changes when the
/// slot is freed, so a stale handle can never reach a newer object in the same slot.
class ObjectRegistry {
  public:
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    /// Takes a slot for a new object (slot 0 is never used: it is the null handle).
    static Handle Add(Object* object);
    /// Frees the slot; handles to it read null from now on.
    static void Remove(Handle handle);
    /// The object in the slot, or nullptr when the handle is null or stale.
    static Object* Find(Handle handle) {
        const auto& slots = Slots();
        if (handle.index == 0 || handle.index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    /// Number of live objects.
    static std::size_t Count();

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Never destroyed, so objects freed during static destruction at exit can still give their slot back.
    static std::vector<Slot>& Slots() {
        static auto* slots = new std::vector<Slot>(1);
        return *slots;
    }
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace platform
