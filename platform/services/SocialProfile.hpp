#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.hpp"

namespace platform {

/// The social networks the profile service speaks to.
enum class Provider { FACEBOOK, TWITTER };

/// What the service reports an action as.
enum class SocialActionType { UPDATE_STORY, UPLOAD_IMAGE, INVITE };

/// "FACEBOOK" or "TWITTER".
const char* ProviderName(Provider provider);
/// "UPDATE_STORY", "UPLOAD_IMAGE" or "INVITE".
const char* SocialActionName(SocialActionType action);

/// The logged-in player as a network describes them.
struct UserProfile {
    Provider provider = Provider::FACEBOOK;
    std::string profileId;
    std::string firstName;
    std::string lastName;
};

/// A story posted to the player's wall; every field is shown as it stands.
struct SocialStory {
    std::string message;
    std::string name;
    std::string caption;
    std::string description;
    std::string link;
    std::string picture;
};

/// The social-profile service of the process: login and logout per network, the player's profile, story
/// posts, picture uploads and invitations. This is the interface a real service replaces;
/// LocalSocialProfile is the one on this machine. One service is active at a time (Activate).
///
/// Threading: everything runs on the main thread. Results are never raised inside the request that
/// caused them: a service queues them and raises its events at its pump, Update(), which
/// SocialProfileFrameSystem calls at step 1 of every frame (registered by Activate). Every request
/// echoes its payload in its result.
class SocialProfile {
  public:
    virtual ~SocialProfile() = default;

    /// Starts the service; a login kept from an earlier session is restored (raised as an automatic
    /// login).
    virtual void Initialize() = 0;
    /// Asks the player to log in to the network.
    virtual void Login(Provider provider, const std::string& payload) = 0;
    /// Logs out of the network at once; no event.
    virtual void Logout(Provider provider) = 0;
    virtual bool IsLoggedIn(Provider provider) const = 0;
    /// The logged-in player's profile on the network; empty when logged out.
    virtual std::optional<UserProfile> GetStoredUserProfile(Provider provider) const = 0;
    /// Posts a story to the player's wall.
    virtual void UpdateStory(Provider provider, const SocialStory& story, const std::string& payload) = 0;
    /// Uploads a picture file (PNG) with a message.
    virtual void UploadImage(Provider provider, const std::filesystem::path& picture,
                             const std::string& message, const std::string& payload) = 0;
    /// Sends the player's friends an invitation through the network's own dialog.
    virtual void Invite(Provider provider, const std::string& message, const std::string& dialogTitle,
                        const std::string& payload) = 0;
    /// The pump: raises the results that are due, in the order they were asked for.
    virtual void Update() = 0;

    /// A login went through: the profile, whether it was an automatic (restored) one, the payload.
    Event<const UserProfile&, bool, const std::string&> loginFinished;
    /// The player closed the login: the network, automatic, payload.
    Event<Provider, bool, const std::string&> loginCancelled;
    /// The login failed: the network, the reason, automatic, payload.
    Event<Provider, const std::string&, bool, const std::string&> loginFailed;
    /// An action went through: the network, the action, payload.
    Event<Provider, SocialActionType, const std::string&> socialActionFinished;
    /// An action failed: the network, the action, the reason, payload.
    Event<Provider, SocialActionType, const std::string&, const std::string&> socialActionFailed;

    /// Makes `service` the active one (replacing and destroying the one before) and registers
    /// SocialProfileFrameSystem with SceneManager when it is not registered yet.
    static SocialProfile& Activate(std::unique_ptr<SocialProfile> service);
    /// The active service, or null before Activate and after Shutdown.
    static SocialProfile* Active();
    /// Destroys the active service; results still queued are dropped. Safe when none is active.
    static void Shutdown();
};

}  // namespace platform
