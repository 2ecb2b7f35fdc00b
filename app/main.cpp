#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string out;
    std::string err;
    const app::ParsedCommandLine parsed =
        app::ParseCommandLine(std::vector<std::string>(argv, argv + argc), out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    app::GameApp game(*parsed.options);
    return game.Run();
}
