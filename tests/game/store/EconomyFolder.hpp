#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/Economy.hpp"
#include "tests/support/TempFolder.hpp"

// A fresh folder for the economy's store file per test; the economy is shut down after each test.
class EconomyFolder : public ::testing::Test {
  protected:
    void TearDown() override { platform::Economy::Shutdown(); }

    void StartEconomy(platform::EconomyCatalogue catalogue) {
        platform::Economy::Initialize(std::move(catalogue), folder / "economy.sqlite");
    }

    platform::testing::TempFolder temp;
    const std::filesystem::path folder = temp.Path();
};
