/*
 * Turns the process arguments into AppOptions, or into an exit code with the text to print. CLI11
 * writes the flags straight into the options, while valued options land in local strings that are
 * converted and checked after the parse. Those later checks throw CLI::ValidationError inside the
 * same try block as the parse, so help, library errors and this code's own errors all leave by one
 * path. A result holds options only when every check has passed.
 */
#include "app/CommandLine.hpp"

#include <unistd.h>

#include "platform/render/PictureCache.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/text/TextFile.hpp"

namespace app {
namespace {

std::string Quoted(const std::string& value) {
    return "\"" + platform::TextFile::Excerpt(value) + "\"";
}

// Reads the whole text as one number. std::from_chars takes no leading space or plus sign, and the
// ptr comparison refuses a tail, so "5s" fails where a looser parser would give 5.
double SecondsFrom(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large or too small for a double is still a number: "1e999" is consumed to its
    // end and gets the range message below, while "1e999x" stops early and is called not a number.
    const bool outOfRange = ec == std::errc::result_out_of_range && ptr == end;
    if (!outOfRange && (ec != std::errc() || ptr != end || std::isnan(value))) {
        throw CLI::ValidationError("--seconds", Quoted(text) + " is not a number");
    }
    // Checked before any frame count is made from it: a huge value would overflow that count.
    if (outOfRange || !(value > 0 && value <= kMaxSeconds)) {
        throw CLI::ValidationError("--seconds", fmt::format("must be more than 0 and at most {:.0f}, got {}",
                                                            kMaxSeconds, platform::TextFile::Excerpt(text)));
    }
    return value;
}

// A minus sign is not accepted for an unsigned type, so "-1" is refused instead of wrapping round.
// "0x10" is refused too: the parse reads 0 and stops at the x.
std::uint64_t SeedFrom(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        throw CLI::ValidationError(
            "--seed", "must be a whole number from 0 to 18446744073709551615, got " + Quoted(text));
    }
    return value;
}

// Found now rather than when the session ends, when the run's figures would be lost.
void CheckReportPath(const std::filesystem::path& file) {
    std::error_code error;
    // With the error_code overload a missing file gives a status to inspect, not an exception that
    // the caller's ParseError handler would miss.
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) {
        throw CLI::ValidationError("--report", file.string() + " is a folder");
    }
    if (std::filesystem::exists(status)) {
        // For a file that is already there its own permission decides; the folder's is not looked
        // at.
        if (access(file.c_str(), W_OK) != 0) {
            throw CLI::ValidationError("--report", "cannot write " + file.string());
        }
        return;
    }
    // A bare name such as "run.json" has an empty parent path, which stands for the current
    // folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        throw CLI::ValidationError("--report", "no folder " + folder.string());
    }
    // Creating a file needs both write and search permission on its folder.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw CLI::ValidationError("--report", "cannot write in " + folder.string());
    }
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::string& out, std::string& err) {
    AppOptions options;
    CLI::App cli{"Gorvane: a portrait arcade climbing game", "gorvane"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed 60 frames per second");
    std::string seconds;
    auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after this many seconds of frames");
    std::string seed;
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
    cli.add_flag("--tour", options.tour,
                 "Visit every screen and save a PNG of each in the --screenshot folder, then quit")
        ->excludes(inputOption);

    // CLI11's vector overload takes the arguments last first. {"gorvane", "--seed", "7"} becomes
    // {"7", "--seed", "gorvane"}, so the program name is the one at the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) {
        reversed.pop_back();  // the program name
    }
    std::ostringstream outStream;
    std::ostringstream errStream;
    ParsedCommandLine result;
    try {
        cli.parse(reversed);
        // An option tests true when it was given, so an empty value still reaches the check and is
        // refused, while an absent option leaves the field unset.
        if (*secondsOption) {
            options.seconds = SecondsFrom(seconds);
        }
        if (*seedOption) {
            options.seed = SeedFrom(seed);
        }
        if (options.tour && !*screenshotOption) {
            throw CLI::ValidationError("--tour", "needs --screenshot DIR, the folder for its pictures");
        }
        if (*reportOption) {
            CheckReportPath(report);
            options.report = report;
        }
    } catch (const CLI::ParseError& e) {
        // A help request arrives here as a ParseError too: exit() writes help to the first stream
        // with code 0, and errors to the second with a non-zero code.
        result.exitCode = cli.exit(e, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return result;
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
    if (*screenshotOption) {
        options.screenshotDir = screenshots;
    }
    options.pictureCache = platform::PictureCache::DefaultFolder();
    result.options = options;
    return result;
}

}  // namespace app
