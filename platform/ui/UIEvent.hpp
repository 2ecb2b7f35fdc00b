#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {

/// The listeners of a UI event (a button's click, a trigger entry), run in the order they were added.
/// Listeners added while it runs wait for the next Invoke; listeners removed while it runs are skipped.
/// A listener tied to an owner object is skipped once that object is destroyed.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener after the others. Returns an id for RemoveListener.
    int AddListener(Listener listener) { return Add(nullptr, std::move(listener)); }
    /// Adds a listener that runs only while owner lives.
    int AddListener(Object* owner, Listener listener) { return Add(owner, std::move(listener)); }
    /// Unknown ids are ignored.
    void RemoveListener(int id) {
        for (auto& entry : entries_) {
            if (entry->id == id) {
                entry->removed = true;
            }
        }
        std::erase_if(entries_, [id](const auto& entry) { return entry->id == id; });
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) {
            entry->removed = true;
        }
        entries_.clear();
    }
    int GetListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        // A copy: a listener may add or remove listeners, or destroy the object that holds this event.
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed || (entry->owned && entry->owner == nullptr)) {
                continue;
            }
            entry->listener(args...);
        }
    }

  private:
    struct Entry {
        int id = 0;
        Listener listener;
        Ref<Object> owner;
        bool owned = false;
        bool removed = false;
    };

    int Add(Object* owner, Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->listener = std::move(listener);
        entry->owner = owner;
        entry->owned = owner != nullptr;
        entries_.push_back(std::move(entry));
        return lastId_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

}  // namespace platform
