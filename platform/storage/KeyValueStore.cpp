#include "platform/storage/KeyValueStore.hpp"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Log.hpp"

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// A failure while opening: either the file is unusable as a store (moved aside and replaced), or
// something else is wrong (locked, disk full, I/O) and replacing the file would not help.
struct OpenFailure {
    bool damaged;
    std::string reason;
};

// Permissions, a read-only file and locks are no damage: moving the file aside would lose the player's
// progress for a fault that is fixed outside the game.
bool IsDamage(int code) {
    switch (code & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // schema that is not ours
            return true;
        default:
            return false;
    }
}

// SQLite binds a null pointer as SQL NULL, so an empty view must still point somewhere.
const char* TextPointer(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt** Out() { return &stmt_; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Leaves a cached statement ready for its next use however the current one ends.
class Use {
  public:
    explicit Use(const Statement& statement) : stmt_(statement.Get()) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    sqlite3_stmt* operator*() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_;
};

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// A value as the file holds it; monostate is a value none of ours (a blob edited in by hand).
using Stored = std::variant<std::monostate, sqlite3_int64, double, std::string>;

enum class Known { no, missing, present };

struct MemoryRead {
    Known known = Known::no;
    const Stored* value = nullptr;
};

// Writes that the file does not hold (yet), as their net effect: each key maps to its value or to
// nothing (deleted); `cleared` means every key not listed is gone.
struct Changes {
    bool cleared = false;
    std::map<std::string, std::optional<Stored>, std::less<>> entries;

    bool Empty() const { return !cleared && entries.empty(); }

    void Put(std::string_view key, std::optional<Stored> value) {
        if (auto found = entries.find(key); found != entries.end()) {
            found->second = std::move(value);
        } else {
            entries.emplace(std::string(key), std::move(value));
        }
    }

    void Clear() {
        cleared = true;
        entries.clear();
    }

    // Applies `later` on top of these changes.
    void Merge(Changes later) {
        if (later.cleared) {
            Clear();
        }
        for (auto& [key, value] : later.entries) {
            entries.insert_or_assign(key, std::move(value));
        }
    }

    MemoryRead Read(std::string_view key) const {
        if (auto found = entries.find(key); found != entries.end()) {
            return found->second ? MemoryRead{Known::present, &*found->second} : MemoryRead{Known::missing};
        }
        return MemoryRead{cleared ? Known::missing : Known::no};
    }
};

}  // namespace

struct KeyValueStore::Impl {
    std::filesystem::path path;
    sqlite3* db = nullptr;
    int depth = 0;

    // The writes of each open transaction level, innermost last; they are what the transaction means,
    // whatever the file managed to take.
    std::vector<Changes> levels;
    // Writes whose save failed, saved with the next transaction that succeeds.
    Changes unsaved;
    // Set once the file refused a write of the current outermost transaction (rolled back there).
    bool failed = false;
    bool failureLogged = false;
    std::string lastError;

    Statement has, get, set, remove, removeAll, count;
    Statement begin, commit, rollback, savepoint, release, rollbackTo;

    ~Impl() { CloseDatabase(); }

    void CloseDatabase() {
        for (Statement* statement : {&has, &get, &set, &remove, &removeAll, &count, &begin, &commit,
                                     &rollback, &savepoint, &release, &rollbackTo}) {
            sqlite3_finalize(statement->Get());
            *statement->Out() = nullptr;
        }
        sqlite3_close_v2(db);
        db = nullptr;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(path.string() + ": " + std::string(what) + ": " + sqlite3_errmsg(db));
    }

    std::optional<OpenFailure> TryOpen() {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            return Failure(rc);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // SQLite quietly opens a file it may not write read-only; every save would then fail.
        if (sqlite3_db_readonly(db, "main") == 1) {
            return OpenFailure{false, "the file may not be written"};
        }

        Statement journal;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, journal.Out(), nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(journal.Get());
        }
        if (rc != SQLITE_ROW) {
            return Failure(rc);
        }
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.Get(), 0));
        if (mode == nullptr || std::string_view(mode) != "wal") {
            // Some file systems cannot share memory for WAL; the store still works, only slower.
            Log::Warning("{}: write-ahead log not available, journal mode is {}", path.string(),
                         mode != nullptr ? mode : "unknown");
        }

        if (auto failure = Exec("PRAGMA synchronous=FULL")) {
            return failure;
        }
        // A damaged page deep in the file would otherwise only show at some later read.
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, check.Out(), nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check.Get());
        }
        if (rc != SQLITE_ROW) {
            return Failure(rc);
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (verdict == nullptr || std::string_view(verdict) != "ok") {
            return OpenFailure{true, "database disk image is malformed"};
        }

        if (auto failure = Exec(
                "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
            return failure;
        }
        const std::pair<Statement*, const char*> statements[] = {
            {&has, "SELECT 1 FROM entries WHERE key = ?1"},
            {&get, "SELECT value FROM entries WHERE key = ?1"},
            {&set,
             "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
             "excluded.value"},
            {&remove, "DELETE FROM entries WHERE key = ?1"},
            {&removeAll, "DELETE FROM entries"},
            {&count, "SELECT COUNT(*) FROM entries"},
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&savepoint, "SAVEPOINT nested"},
            {&release, "RELEASE nested"},
            {&rollbackTo, "ROLLBACK TO nested"},
        };
        for (const auto& [statement, sql] : statements) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement->Out(), nullptr);
            if (rc != SQLITE_OK) {
                return Failure(rc);
            }
        }
        return std::nullopt;
    }

    std::optional<OpenFailure> Exec(const char* sql) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return Failure(rc);
        }
        return std::nullopt;
    }

    OpenFailure Failure(int rc) const {
        std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // "unable to open database file" alone does not tell a player what to fix.
        if (const int error = db != nullptr ? sqlite3_system_errno(db) : 0; error != 0 && !IsDamage(rc)) {
            reason += std::string(" (") + std::strerror(error) + ")";
        }
        return OpenFailure{IsDamage(rc), std::move(reason)};
    }

    // Moves the unusable file (and a write-ahead log that belongs to it) to the first free
    // "<path>.damaged-<n>", so nothing of the player's is deleted.
    void MoveAside(const std::string& reason) {
        std::filesystem::path damaged;
        for (int n = 1;; ++n) {
            damaged = WithSuffix(path, ".damaged-" + std::to_string(n));
            std::error_code ignored;
            if (!std::filesystem::exists(std::filesystem::symlink_status(damaged, ignored))) {
                break;
            }
        }
        std::error_code error;
        std::filesystem::rename(path, damaged, error);
        if (error) {
            throw std::runtime_error("cannot move the damaged store " + path.string() +
                                     " aside: " + error.message());
        }
        const std::filesystem::path wal = WithSuffix(path, "-wal");
        if (std::filesystem::exists(wal, error)) {
            std::filesystem::rename(wal, WithSuffix(damaged, "-wal"), error);
        }
        std::filesystem::remove(WithSuffix(path, "-shm"), error);
        Log::Warning("the store {} could not be opened ({}); moved it to {} and started an empty store",
                     path.string(), reason, damaged.string());
    }

    // True when the query gave a row (left on it), false when it gave none.
    bool StepRow(const Use& use, std::string_view what) const {
        const int rc = sqlite3_step(*use);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            Fail(what);
        }
        return false;
    }

    void BindKey(const Use& use, std::string_view key) const {
        if (sqlite3_bind_text64(*use, 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK) {
            Fail("cannot bind a key");
        }
    }

    // Writing: a refusal is remembered in lastError rather than thrown, since what was written stays
    // in memory either way.

    bool Done(int rc) {
        if (rc == SQLITE_DONE || rc == SQLITE_OK) {
            return true;
        }
        lastError = sqlite3_errmsg(db);
        return false;
    }

    bool TryRun(const Statement& statement) {
        Use use(statement);
        return Done(sqlite3_step(*use));
    }

    bool TryWrite(std::string_view key, const std::optional<Stored>& value) {
        Use use(value ? set : remove);
        int rc = sqlite3_bind_text64(*use, 1, TextPointer(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK && value) {
            if (const auto* number = std::get_if<sqlite3_int64>(&*value)) {
                rc = sqlite3_bind_int64(*use, 2, *number);
            } else if (const auto* real = std::get_if<double>(&*value)) {
                rc = sqlite3_bind_double(*use, 2, *real);
            } else if (const auto* text = std::get_if<std::string>(&*value)) {
                rc = sqlite3_bind_text64(*use, 2, TextPointer(*text), text->size(), SQLITE_STATIC,
                                         SQLITE_UTF8);
            } else {
                throw std::logic_error("KeyValueStore: only ints, floats and texts are written");
            }
        }
        return Done(rc == SQLITE_OK ? sqlite3_step(*use) : rc);
    }

    bool TryWriteAll(const Changes& changes) {
        if (changes.cleared && !TryRun(removeAll)) {
            return false;
        }
        for (const auto& [key, value] : changes.entries) {
            if (!TryWrite(key, value)) {
                return false;
            }
        }
        return true;
    }

    // The file keeps nothing of the current outermost transaction; memory carries it from here.
    void MarkFailed() {
        failed = true;
        if (!sqlite3_get_autocommit(db)) {
            Use use(rollback);
            sqlite3_step(*use);
        }
    }

    void ReportFailure() {
        if (!failureLogged) {
            Log::Error(
                "cannot save to the store {} ({}); the changes are kept in memory and saved with the "
                "next write that succeeds",
                path.string(), lastError);
            failureLogged = true;
        }
    }

    MemoryRead FromMemory(std::string_view key) const {
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            if (const MemoryRead read = level->Read(key); read.known != Known::no) {
                return read;
            }
        }
        return unsaved.Read(key);
    }

    bool FileHas(std::string_view key) const {
        Use use(has);
        BindKey(use, key);
        return StepRow(use, "cannot look up a key");
    }

    std::optional<Stored> Read(std::string_view key) const {
        if (const MemoryRead read = FromMemory(key); read.known != Known::no) {
            return read.known == Known::present ? std::optional<Stored>(*read.value) : std::nullopt;
        }
        Use use(get);
        BindKey(use, key);
        if (!StepRow(use, "cannot read a value")) {
            return std::nullopt;
        }
        switch (sqlite3_column_type(*use, 0)) {
            case SQLITE_INTEGER:
                return Stored(sqlite3_column_int64(*use, 0));
            case SQLITE_FLOAT:
                return Stored(sqlite3_column_double(*use, 0));
            case SQLITE_NULL:
                // SQLite turns a bound NaN into NULL, and nothing else of ours writes NULL.
                return Stored(std::numeric_limits<double>::quiet_NaN());
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, 0));
                const int bytes = sqlite3_column_bytes(*use, 0);
                return Stored(std::string(text, static_cast<std::size_t>(bytes)));
            }
            default:
                return Stored(std::monostate{});
        }
    }

    int FileCount() const {
        Use use(count);
        if (!StepRow(use, "cannot count the keys")) {
            Fail("cannot count the keys");
        }
        return sqlite3_column_int(*use, 0);
    }

    void Write(KeyValueStore& store, std::string_view key, std::optional<Stored> value) {
        if (depth == 0) {
            // A single write is a transaction of its own, so that it carries what is unsaved with it.
            store.Transaction([&] { Write(store, key, std::move(value)); });
            return;
        }
        if (!failed && !TryWrite(key, value)) {
            MarkFailed();
        }
        levels.back().Put(key, std::move(value));
    }

    void WriteClear(KeyValueStore& store) {
        if (depth == 0) {
            store.Transaction([&] { WriteClear(store); });
            return;
        }
        if (!failed && !TryRun(removeAll)) {
            MarkFailed();
        }
        levels.back().Clear();
    }
};

KeyValueStore::KeyValueStore(std::filesystem::path path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    std::optional<OpenFailure> failure = impl_->TryOpen();
    if (!failure) {
        return;
    }
    impl_->CloseDatabase();
    std::error_code ignored;
    if (!failure->damaged || !std::filesystem::is_regular_file(impl_->path, ignored)) {
        throw std::runtime_error("cannot open the store " + impl_->path.string() + ": " + failure->reason);
    }
    impl_->MoveAside(failure->reason);
    failure = impl_->TryOpen();
    if (failure) {
        impl_->CloseDatabase();
        throw std::runtime_error("cannot create the store " + impl_->path.string() + ": " + failure->reason);
    }
}

KeyValueStore::~KeyValueStore() {
    if (impl_->unsaved.Empty()) {
        return;
    }
    try {
        if (!SaveUnsaved()) {
            Log::Error("the store {} is closed with {} changes that could not be saved ({})",
                       impl_->path.string(), impl_->unsaved.entries.size() + (impl_->unsaved.cleared ? 1 : 0),
                       impl_->lastError);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

bool KeyValueStore::HasKey(std::string_view key) const {
    if (const MemoryRead read = impl_->FromMemory(key); read.known != Known::no) {
        return read.known == Known::present;
    }
    return impl_->FileHas(key);
}

std::optional<int> KeyValueStore::GetInt(std::string_view key) const {
    const std::optional<Stored> stored = impl_->Read(key);
    const auto* value = stored ? std::get_if<sqlite3_int64>(&*stored) : nullptr;
    // A number edited in by hand beyond the int range is not an int of ours.
    if (value == nullptr || *value < INT_MIN || *value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    const std::optional<Stored> stored = impl_->Read(key);
    const auto* value = stored ? std::get_if<double>(&*stored) : nullptr;
    if (value == nullptr) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    std::optional<Stored> stored = impl_->Read(key);
    auto* value = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::move(*value);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    impl_->Write(*this, key, Stored(static_cast<sqlite3_int64>(value)));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Every float is exactly a double, so it reads back bit for bit.
    impl_->Write(*this, key, Stored(static_cast<double>(value)));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    impl_->Write(*this, key, Stored(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    impl_->Write(*this, key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
    impl_->WriteClear(*this);
}

int KeyValueStore::Count() const {
    const Impl& impl = *impl_;
    if (impl.levels.empty() && impl.unsaved.Empty()) {
        return impl.FileCount();
    }
    Changes net = impl.unsaved;
    for (const Changes& level : impl.levels) {
        net.Merge(level);
    }
    int count = net.cleared ? 0 : impl.FileCount();
    for (const auto& [key, value] : net.entries) {
        // Where the file already took the change, it counts it already.
        const bool inFile = !net.cleared && impl.FileHas(key);
        if (value && !inFile) {
            ++count;
        } else if (!value && inFile) {
            --count;
        }
    }
    return count;
}

void KeyValueStore::Transaction(const std::function<void()>& work) {
    Impl& impl = *impl_;
    const bool outermost = impl.depth == 0;
    if (outermost) {
        impl.failed = !impl.TryRun(impl.begin) || !impl.TryWriteAll(impl.unsaved);
        if (impl.failed) {
            impl.MarkFailed();
        }
    } else if (!impl.failed && !impl.TryRun(impl.savepoint)) {
        impl.MarkFailed();
    }
    // Inner calls are savepoints: one that fails and is caught by its caller undoes only its own writes.
    impl.levels.emplace_back();
    ++impl.depth;
    try {
        work();
    } catch (...) {
        --impl.depth;
        impl.levels.pop_back();
        if (outermost) {
            if (!impl.failed) {
                impl.MarkFailed();
            }
            impl.failed = false;
        } else if (!impl.failed && !(impl.TryRun(impl.rollbackTo) && impl.TryRun(impl.release))) {
            impl.MarkFailed();
        }
        throw;
    }
    --impl.depth;
    Changes done = std::move(impl.levels.back());
    impl.levels.pop_back();
    if (!outermost) {
        impl.levels.back().Merge(std::move(done));
        if (!impl.failed && !impl.TryRun(impl.release)) {
            impl.MarkFailed();
        }
        return;
    }
    if (!impl.failed && impl.TryRun(impl.commit)) {
        impl.unsaved = Changes{};
        if (impl.failureLogged) {
            Log::Info("saving to the store {} works again; the kept changes are saved", impl.path.string());
            impl.failureLogged = false;
        }
        return;
    }
    impl.MarkFailed();
    impl.failed = false;
    impl.unsaved.Merge(std::move(done));
    impl.ReportFailure();
}

bool KeyValueStore::HasUnsavedChanges() const {
    return !impl_->unsaved.Empty();
}

bool KeyValueStore::SaveUnsaved() {
    if (impl_->depth > 0) {
        throw std::logic_error("KeyValueStore::SaveUnsaved inside a transaction");
    }
    if (!impl_->unsaved.Empty()) {
        Transaction([] {});
    }
    return impl_->unsaved.Empty();
}

const std::filesystem::path& KeyValueStore::Path() const {
    return impl_->path;
}

std::string KeyValueStore::PragmaValue(std::string_view name) const {
    // Pragma names cannot be bound, so only plain names reach the SQL text.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string_view::npos) {
        throw std::logic_error("not a pragma name: " + std::string(name));
    }
    Statement statement;
    const std::string sql = "PRAGMA " + std::string(name);
    if (sqlite3_prepare_v2(impl_->db, sql.c_str(), -1, statement.Out(), nullptr) != SQLITE_OK) {
        impl_->Fail("cannot read pragma " + std::string(name));
    }
    const int rc = sqlite3_step(statement.Get());
    if (rc == SQLITE_DONE) {
        return {};
    }
    if (rc != SQLITE_ROW) {
        impl_->Fail("cannot read pragma " + std::string(name));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
    return text != nullptr ? text : "";
}

namespace {

std::unique_ptr<KeyValueStore>& OpenPrefs() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& path) {
    // The old store closes first, so reopening the same file never holds two connections.
    OpenPrefs().reset();
    OpenPrefs() = std::make_unique<KeyValueStore>(path);
}

void PlayerPrefs::Close() {
    OpenPrefs().reset();
}

bool PlayerPrefs::IsOpen() {
    return OpenPrefs() != nullptr;
}

KeyValueStore& PlayerPrefs::Store() {
    if (!OpenPrefs()) {
        throw std::logic_error("PlayerPrefs used before PlayerPrefs::Open");
    }
    return *OpenPrefs();
}

}  // namespace platform
