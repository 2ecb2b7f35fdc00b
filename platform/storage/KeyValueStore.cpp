#include "platform/storage/KeyValueStore.hpp"

#include <sqlite3.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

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

bool IsDamage(int code) {
    switch (code & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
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

}  // namespace

struct KeyValueStore::Impl {
    std::filesystem::path path;
    sqlite3* db = nullptr;
    int depth = 0;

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
        return OpenFailure{IsDamage(rc), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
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

    void Step(const Use& use, std::string_view what) const {
        if (sqlite3_step(*use) != SQLITE_DONE) {
            Fail(what);
        }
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

    void Run(const Statement& statement, std::string_view what) const {
        Use use(statement);
        Step(use, what);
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

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::HasKey(std::string_view key) const {
    Use use(impl_->has);
    impl_->BindKey(use, key);
    return impl_->StepRow(use, "cannot look up a key");
}

std::optional<int> KeyValueStore::GetInt(std::string_view key) const {
    Use use(impl_->get);
    impl_->BindKey(use, key);
    if (!impl_->StepRow(use, "cannot read a value") || sqlite3_column_type(*use, 0) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 value = sqlite3_column_int64(*use, 0);
    // A number edited in by hand beyond the int range is not an int of ours.
    if (value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    Use use(impl_->get);
    impl_->BindKey(use, key);
    if (!impl_->StepRow(use, "cannot read a value")) {
        return std::nullopt;
    }
    switch (sqlite3_column_type(*use, 0)) {
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(*use, 0));
        case SQLITE_NULL:
            // SQLite turns a bound NaN into NULL, and nothing else of ours writes NULL.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return std::nullopt;
    }
}

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    Use use(impl_->get);
    impl_->BindKey(use, key);
    if (!impl_->StepRow(use, "cannot read a value") || sqlite3_column_type(*use, 0) != SQLITE_TEXT) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, 0));
    const int bytes = sqlite3_column_bytes(*use, 0);
    return std::string(text, static_cast<std::size_t>(bytes));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Use use(impl_->set);
    impl_->BindKey(use, key);
    if (sqlite3_bind_int64(*use, 2, value) != SQLITE_OK) {
        impl_->Fail("cannot bind a value");
    }
    impl_->Step(use, "cannot write key " + std::string(key));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Use use(impl_->set);
    impl_->BindKey(use, key);
    // Every float is exactly a double, so it reads back bit for bit.
    if (sqlite3_bind_double(*use, 2, static_cast<double>(value)) != SQLITE_OK) {
        impl_->Fail("cannot bind a value");
    }
    impl_->Step(use, "cannot write key " + std::string(key));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Use use(impl_->set);
    impl_->BindKey(use, key);
    if (sqlite3_bind_text64(*use, 2, TextPointer(value), value.size(), SQLITE_STATIC, SQLITE_UTF8) !=
        SQLITE_OK) {
        impl_->Fail("cannot bind a value");
    }
    impl_->Step(use, "cannot write key " + std::string(key));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Use use(impl_->remove);
    impl_->BindKey(use, key);
    impl_->Step(use, "cannot delete key " + std::string(key));
}

void KeyValueStore::DeleteAll() {
    impl_->Run(impl_->removeAll, "cannot delete every key");
}

int KeyValueStore::Count() const {
    Use use(impl_->count);
    if (!impl_->StepRow(use, "cannot count the keys")) {
        impl_->Fail("cannot count the keys");
    }
    return sqlite3_column_int(*use, 0);
}

void KeyValueStore::Transaction(const std::function<void()>& work) {
    Impl& impl = *impl_;
    const bool outermost = impl.depth == 0;
    // Inner calls are savepoints: one that fails and is caught by its caller undoes only its own writes.
    impl.Run(outermost ? impl.begin : impl.savepoint, "cannot begin a transaction");
    ++impl.depth;
    try {
        work();
    } catch (...) {
        --impl.depth;
        // SQLite may already have rolled back on its own (disk full, I/O error).
        if (!sqlite3_get_autocommit(impl.db)) {
            try {
                if (outermost) {
                    impl.Run(impl.rollback, "cannot roll back");
                } else {
                    impl.Run(impl.rollbackTo, "cannot roll back");
                    impl.Run(impl.release, "cannot roll back");
                }
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
            }
        }
        throw;
    }
    --impl.depth;
    if (!outermost) {
        impl.Run(impl.release, "cannot end a nested transaction");
        return;
    }
    try {
        impl.Run(impl.commit, "cannot commit");
    } catch (...) {
        if (!sqlite3_get_autocommit(impl.db)) {
            Use use(impl.rollback);
            sqlite3_step(*use);
        }
        throw;
    }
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
