#pragma once

#include "game/savedata/SecurePlayerPrefs.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>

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

    std::filesystem::path folder;
};
