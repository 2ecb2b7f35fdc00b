/*
 * Exercises KeyValueStore, and the static PlayerPrefs on top of it, against real SQLite files in
 * temporary folders. Many tests write through one store, let its scope close it and read through a
 * second, which proves that the values came from the file and not from memory. Others prepare the
 * file by hand, with foreign bytes, an outside SQL update or changed permissions, and check what
 * opening makes of it. The full-disk tests switch a failing file system on and off around writes
 * and use a second connection to see what was really saved. Log captures check that problems are
 * reported.
 */
#include "platform/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/Log.hpp"
#include "tests/platform/storage/FailingDisk.hpp"
#include "tests/platform/storage/Unprivileged.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform {
namespace {

using testing::AsOrdinaryUser;
using testing::FailingDisk;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Pasted into a quoted SQL literal, this would end the literal and drop the store's table. It
// serves as both key and value, so either one being spliced into a statement would show.
constexpr std::string_view kInjection = "'; DROP TABLE entries; --";

// GoogleTest builds a new fixture for each test, so tests do not see each other's store files.
class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Gives only the path; the file appears when a test writes it or opens a store there.
    std::filesystem::path StorePath() const { return folder / "prefs.sqlite"; }

    TempFolder folder;
};

TEST_F(KeyValueStoreTest, IntsRoundTripThroughReopen) {
    const std::pair<const char*, int> cases[] = {
        {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    {
        // The inner scope closes this store before the next one opens the same path.
        KeyValueStore store(StorePath());
        for (const auto& [key, value] : cases) {
            store.SetInt(key, value);
        }
    }
    KeyValueStore store(StorePath());
    // One entry for each case: no key was lost and no extra entry was left in the file.
    EXPECT_EQ(store.Count(), 4);
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(store.GetInt(key), value) << key;
    }
}

// The values are ones that rounding or a text conversion would spoil: fractions without an exact
// binary form, the neighbour of 1, the smallest denormal, the largest float, an infinity and
// negative zero.
TEST_F(KeyValueStoreTest, FloatsReadBackBitForBit) {
    const float cases[] = {0.1f,
                           -3.25f,
                           1.0f / 3.0f,
                           123.456f,
                           16777215.0f,
                           std::nextafter(1.0f, 2.0f),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::infinity(),
                           -0.0f};
    {
        KeyValueStore store(StorePath());
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
            store.SetFloat("f" + std::to_string(i), cases[i]);
        }
    }
    KeyValueStore store(StorePath());
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        std::optional<float> read = store.GetFloat("f" + std::to_string(i));
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(read.has_value()) << i;
        // Compares bits because equality is too weak: -0.0f equals 0.0f, yet their bits are
        // 0x80000000 and 0x00000000, so a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(cases[i])) << cases[i];
    }
}

TEST_F(KeyValueStoreTest, NanReadsBackAsNan) {
    KeyValueStore store(StorePath());
    // SQLite turns a NaN bound as a double into NULL, so the store has to tell this entry from a
    // missing one and still give it back as a float, and only as a float.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.GetFloat("nan").has_value());
    // NaN is unequal even to itself, so a comparison with the stored value could not pass.
    EXPECT_TRUE(std::isnan(*store.GetFloat("nan")));
    EXPECT_FALSE(store.GetInt("nan").has_value());
    EXPECT_FALSE(store.GetString("nan").has_value());
}

// Covers texts that break careless quoting, encoding or line handling. The empty string is also a
// valid key here and must not be mixed up with a missing one.
TEST_F(KeyValueStoreTest, TextsRoundTripUnchanged) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"empty", ""},
        {"quotes", R"({"a":"b \"c\" 'd'"})"},
        {"unicode", "Olá, guaxinim! \xF0\x9F\xA6\x9D \xE6\xBC\xA2\xE5\xAD\x97"},
        {"newlines", "line 1\nline 2\r\n\ttab"},
        {kInjection, kInjection},
        {"", "value under the empty key"},
    };
    {
        KeyValueStore store(StorePath());
        for (const auto& [key, value] : cases) {
            store.SetString(key, value);
        }
    }
    KeyValueStore store(StorePath());
    EXPECT_EQ(store.Count(), static_cast<int>(std::size(cases)));
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(store.GetString(key), std::string(value)) << "key: " << key;
    }
}

TEST_F(KeyValueStoreTest, EmptyTextIsStoredAsTextNotAsMissing) {
    KeyValueStore store(StorePath());
    // A default string_view has a null data pointer, and SQLite binds a null text pointer as NULL,
    // so passing it straight on would lose the text type.
    store.SetString("k", std::string_view());
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k"), std::string());
    EXPECT_FALSE(store.GetFloat("k").has_value());
}

TEST_F(KeyValueStoreTest, SqlInKeysAndValuesIsPlainData) {
    KeyValueStore store(StorePath());
    store.SetInt("other", 7);
    store.SetString(kInjection, kInjection);
    store.SetInt(std::string(kInjection) + "2", 3);
    // Spliced into a WHERE clause, this key would match all rows. As data it matches none, so the
    // three entries remain.
    store.DeleteKey("x' OR '1'='1");
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.GetString(kInjection), std::string(kInjection));
    // Removes only the exact key: the entry whose key has "2" appended stays, which leaves two.
    store.DeleteKey(kInjection);
    EXPECT_FALSE(store.HasKey(kInjection));
    EXPECT_EQ(store.GetInt("other"), 7);
    EXPECT_EQ(store.Count(), 2);
}

// The getters do not convert. 5, 5.0f and "5" look alike but are stored as different types, and
// asking for another type gives the same empty result as a missing key.
TEST_F(KeyValueStoreTest, TypedGetsGiveNothingForMissingOrOtherType) {
    KeyValueStore store(StorePath());
    store.SetInt("int", 5);
    store.SetFloat("float", 5.0f);
    store.SetString("text", "5");

    EXPECT_FALSE(store.GetInt("missing").has_value());
    EXPECT_FALSE(store.GetFloat("missing").has_value());
    EXPECT_FALSE(store.GetString("missing").has_value());
    EXPECT_FALSE(store.GetFloat("int").has_value());
    EXPECT_FALSE(store.GetString("int").has_value());
    EXPECT_FALSE(store.GetInt("float").has_value());
    EXPECT_FALSE(store.GetString("float").has_value());
    EXPECT_FALSE(store.GetInt("text").has_value());
    EXPECT_FALSE(store.GetFloat("text").has_value());
}

// A key holds one value of one type. Each write replaces the former value along with its type, so
// the count stays at 1 after three writes.
TEST_F(KeyValueStoreTest, OverwritingSwitchesTheValueType) {
    KeyValueStore store(StorePath());
    store.SetInt("k", 1);
    store.SetString("k", "one");
    EXPECT_FALSE(store.GetInt("k").has_value());
    EXPECT_EQ(store.GetString("k"), "one");
    store.SetFloat("k", 1.5f);
    EXPECT_FALSE(store.GetString("k").has_value());
    EXPECT_EQ(store.GetFloat("k"), 1.5f);
    EXPECT_EQ(store.Count(), 1);
}

TEST_F(KeyValueStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    KeyValueStore store(StorePath());
    store.SetInt("a", 1);
    store.SetString("b", "2");
    store.SetFloat("c", 3.0f);
    EXPECT_TRUE(store.HasKey("a"));
    // Keys are case-sensitive.
    EXPECT_FALSE(store.HasKey("A"));

    store.DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing; the count below drops
    // only by the one real deletion.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.Count(), 2);

    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(store.HasKey("b"));
    // Clearing removes the entries but must leave a store that still takes writes.
    store.SetInt("after", 1);
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(KeyValueStoreTest, IntsEditedBeyondTheIntRangeReadAsNotStored) {
    {
        KeyValueStore store(StorePath());
        store.SetInt("big", 1);
    }
    // Edits the file through a plain SQLite connection, since SetInt takes an int and could not
    // store such a value. The store above is closed by now.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would read as 0, a plausible but wrong
    // value.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE entries SET value = 4294967296 WHERE key = 'big'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    KeyValueStore store(StorePath());
    // The entry exists although its number does not fit, so HasKey and GetInt give different
    // answers here.
    EXPECT_TRUE(store.HasKey("big"));
    EXPECT_FALSE(store.GetInt("big").has_value());
}

TEST_F(KeyValueStoreTest, TransactionCommitsAllWrites) {
    {
        KeyValueStore store(StorePath());
        store.Transaction([&] {
            store.SetInt("value", 10);
            store.SetString("check", "abc");
        });
        // Read before closing, to show that the store itself sees the committed value; the second
        // store then checks the file.
        EXPECT_EQ(store.GetInt("value"), 10);
    }
    KeyValueStore store(StorePath());
    EXPECT_EQ(store.GetInt("value"), 10);
    EXPECT_EQ(store.GetString("check"), "abc");
}

TEST_F(KeyValueStoreTest, TransactionRollsBackOnExceptionAndRethrows) {
    KeyValueStore store(StorePath());
    store.SetInt("value", 1);
    // The body overwrites, adds and deletes before it throws, so the rollback has to undo all
    // three kinds of change. The exception must also reach the caller with its type intact.
    EXPECT_THROW(store.Transaction([&] {
        store.SetInt("value", 2);
        store.SetString("check", "new");
        store.DeleteKey("value");
        throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.GetInt("value"), 1);
    EXPECT_FALSE(store.HasKey("check"));
    // The store is usable for the next transaction.
    store.Transaction([&] { store.SetInt("value", 3); });
    EXPECT_EQ(store.GetInt("value"), 3);
}

TEST_F(KeyValueStoreTest, NestedTransactionsJoinTheOutermost) {
    KeyValueStore store(StorePath());
    // A second connection sees only what is committed, which makes it a witness for when the
    // writes land. In write-ahead mode it can read while the other connection is writing.
    KeyValueStore observer(StorePath());
    store.Transaction([&] {
        store.SetInt("outer", 1);
        store.Transaction([&] { store.SetInt("inner", 2); });
        // Nothing is visible to another connection until the outermost call ends.
        EXPECT_FALSE(observer.HasKey("inner"));
        EXPECT_FALSE(observer.HasKey("outer"));
    });
    EXPECT_EQ(observer.GetInt("outer"), 1);
    EXPECT_EQ(observer.GetInt("inner"), 2);
}

// The exception never leaves the outer body, so the outer transaction goes on and commits what was
// written before and after the failed inner one.
TEST_F(KeyValueStoreTest, InnerFailureCaughtInsideUndoesOnlyTheInnerWrites) {
    KeyValueStore store(StorePath());
    store.Transaction([&] {
        store.SetInt("outer", 1);
        try {
            store.Transaction([&] {
                store.SetInt("inner", 2);
                throw std::logic_error("inner fails");
            });
        } catch (const std::logic_error&) {
        }
        store.SetInt("later", 3);
    });
    EXPECT_EQ(store.GetInt("outer"), 1);
    EXPECT_FALSE(store.HasKey("inner"));
    EXPECT_EQ(store.GetInt("later"), 3);
}

// Here nothing catches the exception between the two levels, so it passes through both and neither
// write remains.
TEST_F(KeyValueStoreTest, InnerFailureThatPropagatesUndoesEverything) {
    KeyValueStore store(StorePath());
    EXPECT_THROW(store.Transaction([&] {
        store.SetInt("outer", 1);
        store.Transaction([&] {
            store.SetInt("inner", 2);
            throw std::logic_error("inner fails");
        });
    }),
                 std::logic_error);
    EXPECT_EQ(store.Count(), 0);
}

TEST_F(KeyValueStoreTest, UsesWriteAheadLogAndFullSync) {
    KeyValueStore store(StorePath());
    EXPECT_EQ(store.PragmaValue("journal_mode"), "wal");
    EXPECT_EQ(store.PragmaValue("synchronous"), "2");  // FULL
    EXPECT_THROW(store.PragmaValue("journal_mode=DELETE"), std::logic_error);
}

// Files that are not a store of ours: each is moved aside byte for byte and a working store replaces it.
TEST_F(KeyValueStoreTest, DamagedFilesAreMovedAsideAndReplaced) {
    // Holds the bytes of a genuine store, from which the truncated cases are cut.
    std::string realStore;
    {
        TempFolder other;
        {
            KeyValueStore store(other / "real.sqlite");
            // Fifty values of 100 characters make at least 5000 bytes of content, well beyond the
            // longest cut of 1000. Closing the last connection moves the write-ahead log into the
            // main file, so reading that one file is enough.
            for (int i = 0; i < 50; ++i) {
                store.SetString("key" + std::to_string(i), std::string(100, 'x'));
            }
        }
        realStore = ReadBytes(other / "real.sqlite");
    }
    // Were the file shorter than a cut, substr would return all of it and the case would test an
    // intact store.
    ASSERT_GT(realStore.size(), 1000u);
    // The explicit length 16 keeps the NUL that ends SQLite's signature. A cut at 100 bytes leaves
    // just the database header, one at 1000 ends inside the first page.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "PRIVATE-CONTENT this is no database at all, just words and more words"},
        {"header only", std::string("SQLite format 3\0", 16)},
        {"truncated after 100 bytes", realStore.substr(0, 100)},
        {"truncated after 1000 bytes", realStore.substr(0, 1000)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder here;
        const std::filesystem::path path = here / "prefs.sqlite";
        WriteBytes(path, bytes);
        // Created before the store opens, because the warning is logged during opening.
        ScopedLogCapture log;
        {
            KeyValueStore store(path);
            EXPECT_EQ(store.Count(), 0);
            store.SetInt("works", 1);
            EXPECT_EQ(store.GetInt("works"), 1);
        }
        EXPECT_EQ(ReadBytes(here / "prefs.sqlite.damaged-1"), bytes);
        // Must stop the test on a wrong count, since the next line indexes the first entry.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(path.string()));
        // The log may name the file but must not quote its content, which could be a player's
        // data.
        EXPECT_FALSE(log.Contains("PRIVATE-CONTENT"));
        // Opens the path once more to show that the replacement was saved and is not itself taken
        // for damage.
        EXPECT_EQ(KeyValueStore(path).GetInt("works"), 1);
    }
}

TEST_F(KeyValueStoreTest, EachDamageTakesTheNextFreeNumber) {
    WriteBytes(StorePath(), "first damage");
    // The temporary store moves the first damage aside, writes and closes at the end of the
    // statement, so the next line overwrites a file that no connection holds.
    KeyValueStore(StorePath()).SetInt("a", 1);
    WriteBytes(StorePath(), "second damage");
    {
        ScopedLogCapture log;
        KeyValueStore store(StorePath());
        EXPECT_EQ(store.Count(), 0);
        // Number 1 is taken by the first damage, so the second must get 2 and not overwrite it.
        EXPECT_TRUE(log.Contains("prefs.sqlite.damaged-2"));
    }
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite.damaged-1"), "first damage");
    EXPECT_EQ(ReadBytes(folder / "prefs.sqlite.damaged-2"), "second damage");
}

TEST_F(KeyValueStoreTest, ZeroLengthFileIsAnEmptyStore) {
    // SQLite defines an empty file as an empty database, and a WAL store's main file can be empty
    // while its pages are still in the log, so there is nothing to move aside.
    WriteBytes(StorePath(), "");
    // Starts before the opening so that a warning given there would be caught by the last check.
    ScopedLogCapture log;
    KeyValueStore store(StorePath());
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite.damaged-1"));
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

TEST_F(KeyValueStoreTest, NoStoreWhereNoFileCanBeMade) {
    // The parent folders do not exist, and the store reports that as an error rather than creating
    // them.
    EXPECT_THROW(KeyValueStore(folder / "missing" / "folder" / "prefs.sqlite"), std::runtime_error);
}

// Files a player cannot use until permissions are fixed are not damage: nothing is moved or replaced.
TEST_F(KeyValueStoreTest, StoreThePlayerMayNotUseIsAnErrorAndStaysInPlace) {
    // One way of denying access. The part not under test is left open to everyone, because the
    // check may run under another user id.
    struct Case {
        const char* name;
        std::filesystem::perms file;
        std::filesystem::perms folder;
        const char* reason;
    };
    using std::filesystem::perms;
    const Case cases[] = {
        {"unreadable file", perms::none, perms::all, "Permission denied"},
        {"read-only file", perms::owner_read | perms::group_read | perms::others_read, perms::all,
         "may not be written"},
        {"read-only folder", perms::all,
         perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        const std::filesystem::path path = here / "prefs.sqlite";
        {
            KeyValueStore store(path);
            store.SetInt("progress", 41);
        }
        // Taken while the file is still readable, for the comparison at the end.
        const std::string bytes = ReadBytes(path);
        std::filesystem::permissions(path, c.file);
        std::filesystem::permissions(here.Path(), c.folder);
        // The check may run in a forked child, where a failed expectation would not reach this
        // process. It therefore returns its outcome as text, and the expectations follow here.
        const std::optional<std::string> error = AsOrdinaryUser([&]() -> std::string {
            try {
                KeyValueStore store(path);
                // Does not contain the expected error message, so a store that opens after all
                // fails the test below.
                return "opened";
            } catch (const std::runtime_error& e) {
                return e.what();
            }
        });
        // Access is restored before the skip and before the reads below, so no way out of the loop
        // leaves the folder locked.
        std::filesystem::permissions(here.Path(), perms::owner_all);
        std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
        if (!error) {
            GTEST_SKIP() << "running as root without a way to drop privileges";
        }
        EXPECT_NE(error->find("cannot open the store " + path.string()), std::string::npos) << *error;
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
        EXPECT_FALSE(std::filesystem::exists(here / "prefs.sqlite.damaged-1"));
        EXPECT_TRUE(ReadBytes(path) == bytes) << "the store's file was changed";
        EXPECT_EQ(KeyValueStore(path).GetInt("progress"), 41);
    }
}

// Adds the failing disk to the store tests. It is a member because a file is affected only if it
// was opened while the disk existed; a disk made after the store would refuse nothing.
class KeyValueStoreFullDiskTest : public KeyValueStoreTest {
  protected:
    // Declared first, so it outlives every store of the test.
    FailingDisk disk;
};

TEST_F(KeyValueStoreFullDiskTest, RefusedWritesAreKeptInMemoryAndSavedByTheNextWriteThatWorks) {
    for (const int refusal : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        SCOPED_TRACE(refusal);
        TempFolder here;
        KeyValueStore store(here / "prefs.sqlite");
        KeyValueStore file(here / "prefs.sqlite");  // what a next process would read
        store.SetInt("kept", 1);
        store.SetInt("changed", 1);
        store.SetString("deleted", "old");

        // Begins after the successful writes, so that it holds only the messages about the failure
        // and the recovery.
        ScopedLogCapture log;
        disk.Fail(refusal);
        store.SetInt("changed", 2);
        store.SetString("added", "new");
        store.DeleteKey("deleted");
        store.SetFloat("score", 12.5f);
        // Failed writes do not throw. The store keeps them and answers reads as if they had been
        // saved, a deletion included.
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetInt("changed"), 2);
        EXPECT_EQ(store.GetString("added"), "new");
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_EQ(store.GetFloat("score"), 12.5f);
        // The type rule holds for unsaved values too: this one is a text.
        EXPECT_EQ(store.GetInt("added"), std::nullopt);
        // The four are kept, changed, added and score; the deleted key must not be counted
        // although the file still has it.
        EXPECT_EQ(store.Count(), 4);
        // The second connection still reads the old state, so the new values above came from
        // memory.
        EXPECT_EQ(file.GetInt("changed"), 1);
        EXPECT_FALSE(file.HasKey("added"));
        ASSERT_EQ(log.Lines().size(), 1u) << "logged once, not once a write: " << log.Joined();
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(store.Path().string()));

        disk.Heal();
        // Healing the disk saves nothing by itself; this write carries the waiting changes along
        // with its own.
        store.SetInt("later", 3);
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_EQ(file.GetInt("kept"), 1);
        EXPECT_EQ(file.GetInt("changed"), 2);
        EXPECT_EQ(file.GetString("added"), "new");
        EXPECT_FALSE(file.HasKey("deleted"));
        EXPECT_EQ(file.GetFloat("score"), 12.5f);
        EXPECT_EQ(file.GetInt("later"), 3);
        // The four from before plus later.
        EXPECT_EQ(file.Count(), 5);
        EXPECT_TRUE(log.Contains("works again"));
    }
}

TEST_F(KeyValueStoreFullDiskTest, ARefusedTransactionLandsWholeOrNotAtAll) {
    const std::filesystem::path path = StorePath();
    // Outlives the store below, whose closing message is checked afterwards.
    ScopedLogCapture log;
    {
        KeyValueStore store(path);
        store.Transaction([&] {
            store.SetInt("value", 1);
            store.SetString("check", "old");
        });
        disk.Fail();
        store.Transaction([&] {
            store.SetInt("value", 2);
            store.Transaction([&] { store.SetString("check", "new"); });
            try {
                // The held changes follow the nesting as well: undoing this level must bring back
                // "new", written by the level before it, and not the "old" in the file.
                store.Transaction([&] {
                    store.SetString("check", "undone");
                    throw std::logic_error("inner fails");
                });
            } catch (const std::logic_error&) {
            }
        });
        EXPECT_EQ(store.GetInt("value"), 2);
        EXPECT_EQ(store.GetString("check"), "new");
        // The process ends while the disk is still full: the pair is lost together.
    }
    // Two changes, one for each key: the overwritten and undone values of the same key are not
    // counted.
    EXPECT_TRUE(log.Contains("closed with 2 changes that could not be saved")) << log.Joined();
    {
        // Opening and reading must work while writes are still refused.
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("value"), 1);
        EXPECT_EQ(store.GetString("check"), "old");
        disk.Heal();
    }
}

TEST_F(KeyValueStoreFullDiskTest, ClosingSavesWhatTheDiskTakesAgainAndLogsWhatItDoesNot) {
    const std::filesystem::path path = StorePath();
    {
        KeyValueStore store(path);
        disk.Fail();
        store.SetInt("score", 7);
        // The order of the waiting changes matters: the clearing has to remove score but not the
        // key set after it, which leaves one entry.
        store.DeleteAll();
        store.SetInt("after", 1);
        EXPECT_EQ(store.Count(), 1);
        // Healed before the scope ends and with no further write, so only the closing of the store
        // can save the changes.
        disk.Heal();
    }
    EXPECT_EQ(KeyValueStore(path).GetInt("after"), 1);
    EXPECT_FALSE(KeyValueStore(path).HasKey("score"));

    ScopedLogCapture log;
    {
        KeyValueStore store(path);
        disk.Fail();
        store.SetInt("lost", 1);
    }
    // Too late for the store above, which closed while the disk still refused; its one change is
    // lost and must be logged.
    disk.Heal();
    EXPECT_TRUE(log.Contains("closed with 1 changes that could not be saved")) << log.Joined();
    EXPECT_FALSE(KeyValueStore(path).HasKey("lost"));
}

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // PlayerPrefs is static and would carry its open store into the next test. TearDown runs
    // before the fixture's members are destroyed, so the store closes while its folder still
    // exists.
    void TearDown() override { PlayerPrefs::Close(); }

    TempFolder folder;
};

TEST_F(PlayerPrefsTest, UseBeforeOpenIsAProgrammingError) {
    // Makes sure no store is open, whatever ran before; closing when nothing is open has to be
    // allowed.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_THROW(PlayerPrefs::GetInt("k"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::SetString("k", "v"), std::logic_error);
}

TEST_F(PlayerPrefsTest, FallbacksForMissingKeysAndValuesSurviveReopen) {
    PlayerPrefs::Open(folder / "prefs.sqlite");
    // Without a given fallback, a missing number reads as 0 and a missing text as an empty one.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");

    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "on");
    // A stored value of another type reads as the fallback.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);

    // Opens again without closing first: the values must then come from the file.
    PlayerPrefs::Open(folder / "prefs.sqlite");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "on");

    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    // Store gives the KeyValueStore underneath, which offers the count.
    EXPECT_EQ(PlayerPrefs::Store().Count(), 0);
}

}  // namespace
}  // namespace platform
