#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "app/GameApp.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

/// Plays a headless demo session with a seed on a fresh data folder and returns its report; the folder
/// goes afterwards. A session that fails is a test error.
inline platform::Json PlaySeededSession(int seed, double seconds) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gorvane-session-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = seconds;
    options.seed = seed;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    const int code = app::GameApp(options).Run();
    platform::Json report;
    if (code == 0) {
        std::ifstream in(*options.report);
        report = platform::Json::parse(in);
    }
    std::filesystem::remove_all(folder);
    if (code != 0) {
        throw std::runtime_error("the seeded session ended with code " + std::to_string(code));
    }
    return report;
}
