#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace platform::testing {

/// Runs `check` where file permissions apply: directly for an ordinary user, and in a child process
/// that has dropped to the unprivileged "nobody" ids when the tests run as root (root ignores them).
/// Gives what `check` returns (a note when it crashed), or nothing when the privileges could not be
/// dropped. Files `check`
/// must reach need to be open to others then (the test's folder too).
inline std::optional<std::string> AsOrdinaryUser(const std::function<std::string()>& check) {
    if (geteuid() != 0) {
        return check();
    }
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(2);
        }
        const std::string result = check();
        const bool sent =
            write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    std::string result;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the check ended abnormally";
    }
    return result;
}

}  // namespace platform::testing
