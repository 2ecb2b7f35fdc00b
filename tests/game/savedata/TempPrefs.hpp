#pragma once

#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

// A fresh data folder and preference store per test, with five known secure keys.
class TempPrefs : public ::testing::Test {
  public:
    static std::vector<std::string> TestKeys() {
        return {"test-key-zero", "test-key-one", "test-key-two", "test-key-three", "test-key-four"};
    }

  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        folder = std::filesystem::temp_directory_path() /
                 ("gorvane-test-" + std::to_string(std::random_device{}()) + "-" + name);
        std::filesystem::create_directories(folder);
        platform::PlayerPrefs::Open(PrefsPath());
        SecurePlayerPrefs::setKeys(TestKeys());
    }

    void TearDown() override {
        if (platform::PlayerPrefs::IsOpen()) {
            platform::PlayerPrefs::Close();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path PrefsPath() const { return folder / "prefs.sqlite"; }

    // Closes and reopens the store, as a new process would.
    void Reopen() {
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::Open(PrefsPath());
    }

    // From now on the store's file refuses every write except those of `key`, as a disk that fills
    // up right after that write would: the second half of a value-and-check pair fails.
    void RefuseWritesExceptTo(const std::string& key) {
        ChangeSchema(
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON entries WHEN NEW.key <> ?1 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
            key);
        ChangeSchema(
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON entries WHEN NEW.key <> ?1 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
            key);
        ChangeSchema(
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON entries WHEN OLD.key <> ?1 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
            key);
    }
    void AcceptWrites() {
        for (const char* name : {"refuse_insert", "refuse_update", "refuse_delete"}) {
            ChangeSchema(std::string("DROP TRIGGER IF EXISTS ") + name, "");
        }
    }

    std::filesystem::path folder;

  private:
    // Trigger bodies cannot take parameters, so the key is spliced in as an SQL literal.
    void ChangeSchema(std::string sql, const std::string& key) {
        std::string literal = "'";
        for (const char c : key) {
            literal += c == '\'' ? std::string("''") : std::string(1, c);
        }
        literal += "'";
        if (const auto at = sql.find("?1"); at != std::string::npos) {
            sql.replace(at, 2, literal);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(PrefsPath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
};
