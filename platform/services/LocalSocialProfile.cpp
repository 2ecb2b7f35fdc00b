/*
 * Stands in for a social network by keeping the logins and first name in a JSON file and writing
 * shares into a folder. Login, Initialize and the share methods do not invoke events themselves:
 * they queue closures, and Update runs those, so a caller hears nothing until the next pump. A
 * share goes through Refusal, NextShare and WriteRecord, and ends in Report whether it worked or
 * not. Login state changes are saved at once, so the file follows loggedIn_.
 */
#include "platform/services/LocalSocialProfile.hpp"

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/TextFile.hpp"

#include <fstream>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr std::array<Provider, 2> kProviders{Provider::FACEBOOK, Provider::TWITTER};

// The slot of a provider in loggedIn_. A further provider needs its own slot here, an entry in
// kProviders and a larger loggedIn_, or it would share slot 1.
std::size_t Index(Provider provider) {
    return provider == Provider::FACEBOOK ? 0 : 1;
}

// A profile file is a few names; anything larger is not one of ours.
constexpr std::size_t kProfileMaxBytes = 64 * 1024;

}  // namespace

LocalSocialProfile::LocalSocialProfile(const std::filesystem::path& dataFolder, Options options)
    : profilePath_(dataFolder / kProfileFileName),
      sharedFolder_(dataFolder / kSharedFolderName),
      options_(std::move(options)) {
    // Set before Load, which replaces it only when the file holds a non-empty name.
    firstName_ = options_.firstName.empty() ? kDefaultFirstName : options_.firstName;
    Load();
}

bool LocalSocialProfile::Online() const {
    return !options_.online || options_.online();
}

void LocalSocialProfile::Load() {
    std::error_code error;
    // A missing file is an ordinary first start, so it gives no warning. With the error code,
    // exists does not throw, and a failed check counts as missing.
    if (!std::filesystem::exists(profilePath_, error)) {
        return;
    }
    try {
        const Json profile = ParseJson(TextFile::Read(profilePath_, kProfileMaxBytes));
        if (!profile.is_object()) {
            // Caught below, so valid JSON of the wrong shape gets the same warning as text that
            // does not parse.
            throw std::runtime_error("not an object");
        }
        // Each field is optional and has its type checked on its own, so a file with an unusable
        // name still restores its logins.
        if (const auto name = profile.find("firstName");
            name != profile.end() && name->is_string() && !name->get<std::string>().empty()) {
            firstName_ = name->get<std::string>();
        }
        if (const auto networks = profile.find("loggedIn");
            networks != profile.end() && networks->is_array()) {
            for (const Json& network : *networks) {
                for (Provider provider : kProviders) {
                    // Entries that are not strings or name no known provider are skipped, and a
                    // duplicate just sets the same flag again.
                    if (network.is_string() && network.get<std::string>() == ProviderName(provider)) {
                        loggedIn_[Index(provider)] = true;
                    }
                }
            }
        }
    } catch (const std::exception& failure) {
        Log::Warning("social profile: {} cannot be read ({}); starting logged out", profilePath_.string(),
                     failure.what());
        loggedIn_ = {};
    }
}

void LocalSocialProfile::Save() {
    Json networks = Json::array();
    for (Provider provider : kProviders) {
        if (loggedIn_[Index(provider)]) {
            networks.push_back(ProviderName(provider));
        }
    }
    const Json profile{{"firstName", firstName_}, {"loggedIn", networks}};
    std::ofstream out(profilePath_, std::ios::binary | std::ios::trunc);
    out << ToCompactText(profile) << '\n';
    // The flush pushes out buffered text, so a failed write shows here. A file that could not be
    // opened ends here too, because the stream stays in its failed state.
    if (!out.flush()) {
        Log::Warning("social profile: cannot write {}; the login lasts only this session",
                     profilePath_.string());
    }
}

void LocalSocialProfile::Initialize() {
    for (Provider provider : kProviders) {
        if (loggedIn_[Index(provider)]) {
            // Safe to dereference, since the flag was just checked and the profile is missing only
            // when logged out. The closure holds its own copy, so a Logout before the next pump
            // does not change what is reported.
            UserProfile profile = *GetStoredUserProfile(provider);
            // The true marks a restored login; Login passes false for one the player asked for.
            queue_.push_back([this, profile] { loginFinished.Invoke(profile, true, std::string()); });
        }
    }
}

void LocalSocialProfile::Login(Provider provider, const std::string& payload) {
    // Connection and answer are both judged at the call, so a change before the next pump does not
    // alter the result. Being offline takes precedence over the configured answer.
    if (!Online()) {
        queue_.push_back(
            [this, provider, payload] { loginFailed.Invoke(provider, "offline", false, payload); });
        return;
    }
    switch (options_.loginAnswer) {
        case LoginAnswer::Cancel:
            queue_.push_back([this, provider, payload] { loginCancelled.Invoke(provider, false, payload); });
            return;
        case LoginAnswer::Fail:
            queue_.push_back(
                [this, provider, payload] { loginFailed.Invoke(provider, "login refused", false, payload); });
            return;
        case LoginAnswer::Accept:
            break;
    }
    // Logged in when the answer arrives, as with a network that asks its server.
    queue_.push_back([this, provider, payload] {
        // Must come before GetStoredUserProfile below, which returns nothing while the flag is
        // unset. It also means listeners already see IsLoggedIn as true.
        loggedIn_[Index(provider)] = true;
        Save();
        loginFinished.Invoke(*GetStoredUserProfile(provider), false, payload);
    });
}

void LocalSocialProfile::Logout(Provider provider) {
    // Nothing would change, so the file is not rewritten.
    if (!loggedIn_[Index(provider)]) {
        return;
    }
    loggedIn_[Index(provider)] = false;
    Save();
}

bool LocalSocialProfile::IsLoggedIn(Provider provider) const {
    return loggedIn_[Index(provider)];
}

std::optional<UserProfile> LocalSocialProfile::GetStoredUserProfile(Provider provider) const {
    if (!IsLoggedIn(provider)) {
        return std::nullopt;
    }
    UserProfile profile;
    profile.provider = provider;
    profile.profileId = std::string("local-") + ProviderName(provider);
    profile.firstName = firstName_;
    return profile;
}

std::string LocalSocialProfile::Refusal(Provider provider) const {
    // Tested first, so a player who is both logged out and offline gets "not logged in". An empty
    // result means the action may go ahead.
    if (!IsLoggedIn(provider)) {
        return "not logged in";
    }
    if (!Online()) {
        return "offline";
    }
    return {};
}

std::filesystem::path LocalSocialProfile::NextShare(const std::string& stem, const std::string& extension) {
    std::error_code error;
    std::filesystem::create_directories(sharedFolder_, error);
    // The error code is tested instead of the return value, because create_directories also
    // returns false when the folder already exists.
    if (error) {
        Log::Warning("social profile: cannot make {}: {}", sharedFolder_.string(), error.message());
        return {};
    }
    // Counts from 1 on every call, so gaps are filled: with story-1.json and story-3.json present
    // the result is story-2.json. The name is not reserved, so the caller has to write the file
    // before asking for another.
    for (int n = 1;; ++n) {
        std::filesystem::path path = sharedFolder_ / (stem + "-" + std::to_string(n) + extension);
        if (!std::filesystem::exists(path, error)) {
            return path;
        }
    }
}

bool LocalSocialProfile::WriteRecord(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    if (!out.flush()) {
        Log::Warning("social profile: cannot write {}", path.string());
        return false;
    }
    return true;
}

void LocalSocialProfile::Report(Provider provider, SocialActionType action, std::string failure,
                                std::string payload) {
    // The closure owns both strings, because it runs in Update, after the caller's arguments may
    // be gone.
    queue_.push_back([this, provider, action, failure = std::move(failure), payload = std::move(payload)] {
        if (failure.empty()) {
            socialActionFinished.Invoke(provider, action, payload);
        } else {
            socialActionFailed.Invoke(provider, action, failure, payload);
        }
    });
}

void LocalSocialProfile::UpdateStory(Provider provider, const SocialStory& story,
                                     const std::string& payload) {
    std::string failure = Refusal(provider);
    if (failure.empty()) {
        const std::filesystem::path path = NextShare("story", ".json");
        const Json record{{"network", ProviderName(provider)},
                          {"message", story.message},
                          {"name", story.name},
                          {"caption", story.caption},
                          {"description", story.description},
                          {"link", story.link},
                          {"picture", story.picture},
                          {"payload", payload}};
        // The empty path is tested first, so no write is attempted when the folder could not be
        // made.
        if (path.empty() || !WriteRecord(path, ToCompactText(record))) {
            failure = "cannot be written";
        }
    }
    Report(provider, SocialActionType::UPDATE_STORY, std::move(failure), payload);
}

void LocalSocialProfile::UploadImage(Provider provider, const std::filesystem::path& picture,
                                     const std::string& message, const std::string& payload) {
    std::string failure = Refusal(provider);
    std::error_code error;
    // Looked at only when nothing refused the action, so the first reason found is the one
    // reported.
    if (failure.empty() && !std::filesystem::is_regular_file(picture, error)) {
        failure = "no picture at " + picture.string();
    }
    if (failure.empty()) {
        const std::filesystem::path path = NextShare("upload", ".png");
        // Without copy options, copy_file does not replace an existing file. The bytes are copied
        // unchanged, so the .png name does not depend on the source's extension.
        if (path.empty() || !std::filesystem::copy_file(picture, path, error)) {
            failure = "cannot be written";
        } else {
            // Picture and record share a number: upload-2.png is described by upload-2.json.
            std::filesystem::path record = path;
            record.replace_extension(".json");
            const Json text{{"network", ProviderName(provider)},
                            {"picture", path.filename().string()},
                            {"message", message},
                            {"payload", payload}};
            if (!WriteRecord(record, ToCompactText(text))) {
                failure = "cannot be written";
            }
        }
    }
    if (!failure.empty()) {
        Log::Info("social profile: picture not shared: {}", failure);
    }
    Report(provider, SocialActionType::UPLOAD_IMAGE, std::move(failure), payload);
}

void LocalSocialProfile::Invite(Provider provider, const std::string& message, const std::string& dialogTitle,
                                const std::string& payload) {
    std::string failure = Refusal(provider);
    if (failure.empty()) {
        const std::filesystem::path path = NextShare("invite", ".json");
        const Json record{{"network", ProviderName(provider)},
                          {"message", message},
                          {"title", dialogTitle},
                          {"payload", payload}};
        if (path.empty() || !WriteRecord(path, ToCompactText(record))) {
            failure = "cannot be written";
        }
    }
    Report(provider, SocialActionType::INVITE, std::move(failure), payload);
}

void LocalSocialProfile::Update() {
    // Results queued while these run wait for the next pump.
    std::vector<std::function<void()>> due = std::move(queue_);
    // Makes the queue certainly empty, whatever state the move left it in. Handlers can then queue
    // new results without disturbing the loop over due.
    queue_.clear();
    for (auto& result : due) {
        result();
    }
}

}  // namespace platform
