#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SocialProfile.hpp"

namespace platform {

/// The social-profile service on this machine. The player's profile (a first name) and the networks
/// they are logged in to are kept in social-profile.json in the data folder, so a login survives a
/// restart (restored at Initialize as an automatic login). What would go out is written into the data
/// folder's "social" folder instead: each story as story-N.json, each picture as upload-N.png with its
/// message in upload-N.json, each invitation as invite-N.json (N counts up from 1 and never overwrites).
class LocalSocialProfile : public SocialProfile {
  public:
    static constexpr const char* kProfileFileName = "social-profile.json";
    static constexpr const char* kSharedFolderName = "social";
    static constexpr const char* kDefaultFirstName = "Player";

    /// How the player answers the network's login screen.
    enum class LoginAnswer { Accept, Cancel, Fail };

    struct Options {
        /// The first name of a profile that names none; "Player" when empty.
        std::string firstName;
        /// Whether the machine is online now; online when not given.
        std::function<bool()> online;
        LoginAnswer loginAnswer = LoginAnswer::Accept;
    };

    /// Keeps its files in dataFolder (which must exist). A profile file that cannot be read is ignored
    /// (logged): logged out, the default name.
    LocalSocialProfile(const std::filesystem::path& dataFolder, Options options);

    void Initialize() override;
    void Login(Provider provider, const std::string& payload) override;
    void Logout(Provider provider) override;
    bool IsLoggedIn(Provider provider) const override;
    std::optional<UserProfile> GetStoredUserProfile(Provider provider) const override;
    void UpdateStory(Provider provider, const SocialStory& story, const std::string& payload) override;
    void UploadImage(Provider provider, const std::filesystem::path& picture, const std::string& message,
                     const std::string& payload) override;
    void Invite(Provider provider, const std::string& message, const std::string& dialogTitle,
                const std::string& payload) override;
    void Update() override;

    void SetLoginAnswer(LoginAnswer answer) { options_.loginAnswer = answer; }
    /// The first name every network shows.
    const std::string& FirstName() const { return firstName_; }
    const std::filesystem::path& ProfilePath() const { return profilePath_; }
    const std::filesystem::path& SharedFolder() const { return sharedFolder_; }

  private:
    bool Online() const;
    void Load();
    void Save();
    // The next free "<stem>-N" path in the shared folder with this extension; empty (logged) when the
    // folder cannot be made.
    std::filesystem::path NextShare(const std::string& stem, const std::string& extension);
    // Writes a share's record; false (logged) when it cannot.
    bool WriteRecord(const std::filesystem::path& path, const std::string& text);
    // Queues the action's result: finished, or failed with the reason when it is not empty.
    void Report(Provider provider, SocialActionType action, std::string failure, std::string payload);
    // Whether an action may go out now: logged in and online; else the reason.
    std::string Refusal(Provider provider) const;

    std::filesystem::path profilePath_;
    std::filesystem::path sharedFolder_;
    Options options_;
    std::string firstName_;
    std::array<bool, 2> loggedIn_{};
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform
