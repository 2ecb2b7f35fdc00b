#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The sorting layers renderers are drawn in: layers draw in their order (first added, first drawn), then
/// by order in layer, then by distance. "Default" (id 0) always exists and comes first until moved.
/// Ids never change; the order can.
class SortingLayers {
  public:
    /// Appends a layer at the end of the drawing order; an existing name keeps its id and place. Returns the
    /// id.
    static int Add(std::string_view name);
    /// Sets the drawing order: the named layers (added when new) in this order, then any others as they were.
    static void SetOrder(const std::vector<std::string>& names);
    /// The id of a layer, or -1 when there is no such layer.
    static int NameToID(std::string_view name);
    /// The name of a layer id, or "" when there is none.
    static std::string IDToName(int id);
    /// Position of the layer in the drawing order (0 first), or 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);
    /// Layer names in drawing order.
    static std::vector<std::string> Names();
    /// Back to "Default" alone. For tests.
    static void Reset();
};

}  // namespace platform
