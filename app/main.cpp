#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"

#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Pictures are big, short-lived buffers made on the painting threads. By default the allocator keeps
// what they free in per-thread pools and raises its threshold for giving memory back after the first big
// free, so the game's footprint only ever grows. Two pools and a fixed threshold hand it back.
void KeepTheHeapSmall() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    KeepTheHeapSmall();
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
