/*
 * Maps layer names to ids and ids to drawing positions. An id is the index of its name and stays
 * fixed when the order changes, so renderers can store it. Only the order list is rearranged, and
 * the positions are rebuilt from it after each change.
 */
#include "platform/render/SortingLayers.hpp"

#include <algorithm>

namespace platform {
namespace {

struct Registry {
    std::vector<std::string> names{"Default"};  // by id
    std::vector<int> order{0};                  // ids in drawing order
    std::vector<int> value{0};                  // drawing position by id
};

Registry& Layers() {
    static Registry registry;
    return registry;
}

// Inverts order into value: order {0, 2, 1} gives value {0, 2, 1}, and order {2, 0, 1} gives value
// {1, 2, 0}.
void Reindex(Registry& r) {
    r.value.assign(r.names.size(), 0);
    for (std::size_t i = 0; i < r.order.size(); ++i) {
        r.value[r.order[i]] = static_cast<int>(i);
    }
}

}  // namespace

int SortingLayers::Add(std::string_view name) {
    Registry& r = Layers();
    if (const int existing = NameToID(name); existing >= 0) {
        return existing;
    }
    const int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.order.push_back(id);
    Reindex(r);
    return id;
}

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
    std::vector<int> ordered;
    for (const std::string& name : names) {
        const int id = Add(name);
        // A name given twice keeps its first place; unknown names have just been added as new
        // layers.
        if (std::find(ordered.begin(), ordered.end(), id) == ordered.end()) {
            ordered.push_back(id);
        }
    }
    Registry& r = Layers();
    // Layers not named follow in their former order, so none is lost. With Default, A and B as ids
    // 0, 1 and 2, the names B, Default give {2, 0} here, then {2, 0, 1}.
    for (int id : r.order) {
        if (std::find(ordered.begin(), ordered.end(), id) == ordered.end()) {
            ordered.push_back(id);
        }
    }
    r.order = std::move(ordered);
    Reindex(r);
}

int SortingLayers::NameToID(std::string_view name) {
    const Registry& r = Layers();
    for (std::size_t id = 0; id < r.names.size(); ++id) {
        if (r.names[id] == name) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

std::string SortingLayers::IDToName(int id) {
    return IsValid(id) ? Layers().names[id] : std::string();
}

int SortingLayers::GetLayerValueFromID(int id) {
    // An unknown id sorts at 0, level with whichever layer is drawn first.
    return IsValid(id) ? Layers().value[id] : 0;
}

bool SortingLayers::IsValid(int id) {
    return id >= 0 && id < static_cast<int>(Layers().names.size());
}

std::vector<std::string> SortingLayers::Names() {
    const Registry& r = Layers();
    std::vector<std::string> result;
    for (int id : r.order) {
        result.push_back(r.names[id]);
    }
    return result;
}

void SortingLayers::Reset() {
    // Only Default, id 0, remains. Ids handed out earlier become invalid until new layers take the
    // same numbers.
    Layers() = Registry();
}

}  // namespace platform
