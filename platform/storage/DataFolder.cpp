#include "platform/storage/DataFolder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kFolderName = "gorvane";

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& folder, int error) {
    throw std::runtime_error("cannot " + std::string(what) + " the data folder " + folder.string() + ": " +
                             std::strerror(error));
}

// Like create_directories, but what we make is private to the player (0700 before the umask).
void CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) == 0) {
            continue;
        }
        const int error = errno;
        struct stat info {};
        if (error == EEXIST && stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            continue;
        }
        Fail("create", folder, error == EEXIST ? ENOTDIR : error);
    }
}

// Permissions alone do not tell (read-only mounts, full disks, ACLs): write a file and remove it.
void CheckWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / (".write-probe-" + std::to_string(getpid()));
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail("write", folder, errno);
    }
    const char byte = 0;
    const bool written = write(fd, &byte, 1) == 1;
    const int writeError = errno;
    close(fd);
    unlink(probe.c_str());
    if (!written) {
        Fail("write", folder, writeError);
    }
}

}  // namespace

std::filesystem::path DataFolder::DefaultLocation() {
    // Relative values are not valid XDG locations and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    }
    throw std::runtime_error("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(std::optional<std::filesystem::path> explicitPath) {
    std::filesystem::path chosen = explicitPath ? *explicitPath : DefaultLocation();
    if (chosen.empty()) {
        throw std::runtime_error("the data folder path is empty");
    }
    path_ = std::filesystem::absolute(chosen).lexically_normal();
    // "dir/" normalises to "dir/" with an empty last part; keep the folder's own name last.
    if (!path_.has_filename() && path_.has_parent_path() && path_ != path_.root_path()) {
        path_ = path_.parent_path();
    }
    CreateFolders(path_);
    CheckWritable(path_);
}

}  // namespace platform
