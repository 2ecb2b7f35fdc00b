#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A durable key-value store in one SQLite file: one row per key, each value an int, a float or a text.
/// Keys and values are always bound as parameters. Writes are durable when the call returns
/// (WAL, synchronous FULL). A write that the file refuses (disk full, I/O error, locked) does not throw:
/// it is logged once, kept in memory, where reads see it, and saved with the next write that succeeds
/// (a transaction's writes stay together). Reads throw std::runtime_error when SQLite fails under them.
class KeyValueStore {
  public:
    /// Opens or creates the store at `path`. A file that is not a database (or not one of ours) is moved
    /// aside (to "<path>.damaged-<n>") and replaced by an empty store, with a log line. Throws
    /// std::runtime_error naming the file, and moves nothing, when the file may not be read or written
    /// (permissions, read-only) or no store can be made at that path at all.
    explicit KeyValueStore(std::filesystem::path path);
    /// Tries once more to save what failed to save; what still fails is logged as lost.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// The stored value when it exists and has that type, else nothing.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

    /// Writes (or overwrites, whatever the old type) the value under the key.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Number of keys stored.
    int Count() const;

    /// Runs `work` as one transaction: all of its writes land or none does. Nested calls join the
    /// outermost transaction. An exception from `work` rolls back and propagates.
    void Transaction(const std::function<void()>& work);

    /// True while writes that failed to save are held in memory only.
    bool HasUnsavedChanges() const;
    /// Tries again to save the writes held in memory; true when nothing is left unsaved.
    bool SaveUnsaved();

    const std::filesystem::path& Path() const;

    /// The value of a SQLite pragma on this store's own connection, e.g. "journal_mode" (diagnostics).
    /// Throws std::logic_error for a name that is not lower-case letters and '_'.
    std::string PragmaValue(std::string_view name) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The process-wide preference store the game reads and writes (the engine's player preferences).
/// Open() must be called before use; using it closed throws std::logic_error.
class PlayerPrefs {
  public:
    static void Open(const std::filesystem::path& path);
    static void Close();
    static bool IsOpen();
    static KeyValueStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int fallback = 0) {
        return Store().GetInt(key).value_or(fallback);
    }
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return Store().GetFloat(key).value_or(fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        auto v = Store().GetString(key);
        return v ? *v : std::string(fallback);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace platform
