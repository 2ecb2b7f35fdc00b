#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/services/Economy.hpp"

// A fresh folder for the economy's store file per test; the economy is shut down after each test.
class EconomyFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("gorvane-store-test-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        platform::Economy::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void StartEconomy(platform::EconomyCatalogue catalogue) {
        platform::Economy::Initialize(std::move(catalogue), folder / "economy.sqlite");
    }

    std::filesystem::path folder;
};
