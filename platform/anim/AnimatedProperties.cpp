/*
 * Keeps one program-wide table of the component fields that animations can write, keyed by class
 * and name. Store fills it through the Register templates, and Find reads it. There is no locking,
 * so registration must not overlap with other use.
 */
#include "platform/anim/AnimatedProperties.hpp"

#include <memory>

namespace platform {

namespace {

using Key = std::pair<std::type_index, std::string>;

// Lets Find search with a string view without building a string. All three overloads must order by
// type first and then by name, or lookups would miss stored keys.
struct KeyLess {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a < b; }
    bool operator()(const Key& a, const std::pair<std::type_index, std::string_view>& b) const {
        return a.first < b.first || (a.first == b.first && std::string_view(a.second) < b.second);
    }
    bool operator()(const std::pair<std::type_index, std::string_view>& a, const Key& b) const {
        return a.first < b.first || (a.first == b.first && a.second < std::string_view(b.second));
    }
};

// Fields live behind unique_ptr so a clip's pointer to one survives later registrations.
std::map<Key, std::unique_ptr<AnimatedProperties::Field>, KeyLess>& Registry() {
    static std::map<Key, std::unique_ptr<AnimatedProperties::Field>, KeyLess> registry;
    return registry;
}

}  // namespace

const AnimatedProperties::Field* AnimatedProperties::Find(std::type_index type, std::string_view name) {
    auto& registry = Registry();
    auto found = registry.find(std::pair<std::type_index, std::string_view>(type, name));
    return found == registry.end() ? nullptr : found->second.get();
}

const AnimatedProperties::Field& AnimatedProperties::Store(std::type_index type, std::string name,
                                                           Field field) {
    // A new key yields an empty slot. An existing field is overwritten in place, so pointers
    // already handed out stay valid and see the new setter.
    auto& slot = Registry()[Key(type, std::move(name))];
    if (slot) {
        *slot = std::move(field);
    } else {
        slot = std::make_unique<Field>(std::move(field));
    }
    return *slot;
}

}  // namespace platform
