/*
 * Tests how the data folder is chosen, created and probed for writing. An explicit path is used as
 * given, otherwise XDG_DATA_HOME or HOME decides, and failures surface as runtime errors with the
 * path and the reason in the text. The tests change process-wide state, namely environment
 * variables and the current directory, and put it back so that later tests are not affected.
 */
#include "platform/storage/DataFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace platform {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Sets or unsets an environment variable for one test and puts the old value back after it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because a later setenv or unsetenv can invalidate the pointer
            // from getenv.
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    // A copy would restore the old value a second time, so copying is ruled out.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // No value removes the variable, while an empty string sets it to empty; the default-location
    // test needs both.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // The pointer is kept without copying the text, so the name must outlive this object, as a
    // string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    return info.st_mode & 07777;
}

// Success returns a text of its own, so a comparison with an expected message fails visibly when
// nothing was thrown.
std::string ErrorOf(const std::filesystem::path& path) {
    try {
        DataFolder folder(path);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(DataFolderTest, ExplicitPathIsCreatedPrivateWithItsParents) {
    TempFolder temp;
    // Gives the existing parent known group and other bits, so it can be told apart from the
    // private folders created below it.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const std::filesystem::path wanted = temp / "a" / "b" / "data";

    DataFolder folder(wanted);

    EXPECT_EQ(folder.Path(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    // 077 selects the group and other bits; none of them may be set.
    EXPECT_EQ(Mode(temp / "a") & 077, 0u);
    EXPECT_EQ(Mode(wanted) & 077, 0u);
    // A folder that already existed keeps its own mode.
    EXPECT_EQ(Mode(temp.Path()), 0755u);
    // The write probe leaves nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(wanted));
    EXPECT_EQ(folder.PrefsPath(), wanted / "prefs.sqlite");
    EXPECT_EQ(folder.EconomyPath(), wanted / "economy.sqlite");
}

TEST(DataFolderTest, ExistingFolderAndRelativePathAreAccepted) {
    TempFolder temp;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.Path());
    DataFolder folder(std::filesystem::path("rel/"));
    DataFolder again(std::filesystem::path("rel"));
    // Restored before the checks, so the stored paths have to be absolute already. The trailing
    // slash of "rel/" has to be gone as well, or the path would not equal "rel".
    std::filesystem::current_path(previous);
    EXPECT_EQ(folder.Path(), temp.Path() / "rel");
    EXPECT_EQ(again.Path(), folder.Path());
}

TEST(DataFolderTest, DefaultLocationFollowsXdgThenHome) {
    TempFolder temp;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").string());
        ScopedEnv home("HOME", (temp / "home").string());
        EXPECT_EQ(DataFolder::DefaultLocation(), temp / "xdg" / "gorvane");
        // The default constructor uses the same location and creates it, "xdg" folder included.
        DataFolder folder;
        EXPECT_EQ(folder.Path(), temp / "xdg" / "gorvane");
        EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "gorvane"));
    }
    struct Case {
        std::optional<std::string> xdg;
        const char* why;
    };
    // Unset, empty and relative values are all passed over in favour of HOME.
    const Case withoutXdg[] = {{std::nullopt, "unset"}, {"", "empty"}, {"relative/dir", "relative"}};
    for (const Case& c : withoutXdg) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", (temp / "home").string());
        EXPECT_EQ(DataFolder::DefaultLocation(), temp / "home" / ".local" / "share" / "gorvane") << c.why;
    }
    // With neither variable set there is no base to build on, so an error is expected, not a
    // guessed folder.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    EXPECT_THROW(DataFolder::DefaultLocation(), std::runtime_error);
}

TEST(DataFolderTest, PathUnderARegularFileGivesAClearError) {
    TempFolder temp;
    WriteBytes(temp / "file", "x");
    const std::filesystem::path wanted = temp / "file" / "data";
    EXPECT_EQ(ErrorOf(wanted), "cannot create the data folder " + wanted.string() + ": Not a directory");
    // The wanted path is itself a regular file here, which gives the same reason as a file further
    // up the path.
    EXPECT_EQ(ErrorOf(temp / "file"),
              "cannot create the data folder " + (temp / "file").string() + ": Not a directory");
}

TEST(DataFolderTest, UnwritableFolderGivesAClearError) {
    TempFolder temp;
    const std::filesystem::path locked = temp / "locked";
    std::filesystem::create_directory(locked);
    // 0500 lets the owner list and enter the folder but not create files in it.
    std::filesystem::permissions(locked, std::filesystem::perms(0500));
    std::string error = ErrorOf(locked);
    // Write permission comes back before the checks, so the early return below still leaves a
    // folder that can be cleaned up.
    std::filesystem::permissions(locked, std::filesystem::perms(0700));
    if (geteuid() != 0) {
        EXPECT_EQ(error, "cannot write the data folder " + locked.string() + ": Permission denied");
        return;
    }
    // File modes do not stop root, but sysfs takes no new files from anyone.
    if (!std::filesystem::is_directory("/sys")) {
        GTEST_SKIP() << "running as root without /sys";
    }
    error = ErrorOf("/sys");
    // rfind with position 0 matches only at the start, so this compares the prefix and leaves the
    // system's reason open.
    EXPECT_EQ(error.rfind("cannot write the data folder /sys: ", 0), 0u) << error;
}

}  // namespace
}  // namespace platform
