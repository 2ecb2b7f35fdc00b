#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/storage/KeyValueStore.hpp"

namespace platform {

/// The economy's durable state in its own store file: balances, the current upgrade level of each good,
/// the equipped goods and the catalogue version. Writes collect as pending changes, which reads already
/// see, until Commit lands them all in one transaction (or Discard drops them).
class EconomyLedger {
  public:
    /// Opens or creates the store file (see KeyValueStore for damaged files).
    explicit EconomyLedger(const std::filesystem::path& path);

    /// 0 for an item never given.
    int Balance(const std::string& itemId) const;
    void SetBalance(const std::string& itemId, int balance);
    /// The id of the good's current upgrade level, empty when it has none.
    std::string CurrentUpgrade(const std::string& goodId) const;
    void SetCurrentUpgrade(const std::string& goodId, const std::string& levelId);
    bool IsEquipped(const std::string& itemId) const;
    void SetEquipped(const std::string& itemId, bool equipped);
    /// The catalogue version stored by an earlier run, if any.
    std::optional<int> StoredVersion() const;
    void SetStoredVersion(int version);

    bool HasPendingChanges() const { return !pending_.empty(); }
    /// Writes the pending changes in one transaction. A write the disk refuses is kept by the store and
    /// saved with its next write that works (see KeyValueStore).
    void Commit();
    void Discard() { pending_.clear(); }

  private:
    struct Value {
        bool isText = false;
        int number = 0;
        std::string text;
    };

    const Value& Read(const std::string& key) const;
    void Write(const std::string& key, Value value);

    KeyValueStore store_;
    // What the file holds, read on first use; absent keys read as 0 or "".
    mutable std::map<std::string, Value> cache_;
    std::map<std::string, Value> pending_;
};

}  // namespace platform
