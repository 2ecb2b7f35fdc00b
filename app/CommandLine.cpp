#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <sstream>

namespace app {

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& out, std::string& err) {
    AppOptions options;
    CLI::App cli{"Gorvane: a portrait arcade climbing game", "gorvane"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed 60 frames per second");
    double seconds = 0;
    auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after this many seconds of frames")
                              ->check(CLI::PositiveNumber);
    std::uint64_t seed = 0;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random source");
    std::string dataDir;
    auto* dataDirOption = cli.add_option("--data-dir", dataDir, "Folder of the saved data");
    std::string config;
    auto* configOption = cli.add_option("--config", config, "Deployment settings file (JSON)");
    std::string input;
    auto* inputOption = cli.add_option("--input", input, "Scripted input to play (taps, swipes, back)")
                            ->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", options.autoplay, "Let the demo player play");
    std::string report;
    auto* reportOption =
        cli.add_option("--report", report, "File for the run's figures (JSON), written at exit");
    std::string screenshots;
    auto* screenshotOption =
        cli.add_option("--screenshot", screenshots, "Folder for a PNG of the screen every second");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) {
        reversed.pop_back();  // the program name
    }
    std::ostringstream outStream;
    std::ostringstream errStream;
    ParsedCommandLine result;
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        result.exitCode = cli.exit(e, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return result;
    }
    if (*secondsOption) {
        options.seconds = seconds;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    if (*dataDirOption) {
        options.dataDir = dataDir;
    }
    if (*configOption) {
        options.config = config;
    }
    if (*inputOption) {
        options.input = input;
    }
    if (*reportOption) {
        options.report = report;
    }
    if (*screenshotOption) {
        options.screenshotDir = screenshots;
    }
    result.options = options;
    return result;
}

}  // namespace app
