#pragma once

#include <utility>
#include <vector>

/// Small list helpers.
class ListExtenstions {
  public:
    ListExtenstions() = delete;

    /// Appends every item to `list` in the order given, duplicates included.
    template <class T, class... Items>
    static void AddMany(std::vector<T>& list, Items&&... items) {
        list.reserve(list.size() + sizeof...(items));
        (list.push_back(std::forward<Items>(items)), ...);
    }
};
