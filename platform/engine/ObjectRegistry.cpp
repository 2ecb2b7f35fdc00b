#include "platform/engine/ObjectRegistry.hpp"

namespace platform {

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

ObjectRegistry::Handle ObjectRegistry::Add(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Remove(Handle handle) {
    auto& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size() ||
        slots[handle.index].generation != handle.generation) {
        return;  // called from destructors: a stale handle is simply ignored
    }
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    // Generation 0 is never handed out, so a default handle can never match a slot.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    FreeSlots().push_back(handle.index);
}

std::size_t ObjectRegistry::Count() {
    return Slots().size() - 1 - FreeSlots().size();
}

}  // namespace platform
