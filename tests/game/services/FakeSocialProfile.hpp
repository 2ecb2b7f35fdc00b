/*
 * Stands in for the social networks in the SocialHelper tests. Requests only leave a line in
 * calls, and the login state is two flags that the test sets, so nothing is logged in until it
 * says so. Results reach the code under test when the test invokes the inherited events.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services/SocialProfile.hpp"

// A social-profile service that records every request as a line and raises nothing by itself: a test
// raises the results it wants through the events.
class FakeSocialProfile : public platform::SocialProfile {
  public:
    std::array<bool, 2> loggedIn{};
    std::vector<std::string> calls;
    // Keeps the latest story only; an earlier one is overwritten.
    platform::SocialStory lastStory;

    // Every provider other than Facebook shares the second slot.
    static std::size_t Index(platform::Provider provider) {
        return provider == platform::Provider::FACEBOOK ? 0 : 1;
    }
    void SetLoggedIn(platform::Provider provider, bool on) { loggedIn[Index(provider)] = on; }

    void Initialize() override { calls.push_back("initialize"); }
    // Does not set the login flag: a test follows it with SetLoggedIn to play a login that
    // succeeded.
    void Login(platform::Provider provider, const std::string& payload) override {
        calls.push_back(std::string("login ") + platform::ProviderName(provider) + " " + payload);
    }
    // Unlike Login, this takes effect at once, but it raises no event.
    void Logout(platform::Provider provider) override {
        calls.push_back(std::string("logout ") + platform::ProviderName(provider));
        SetLoggedIn(provider, false);
    }
    bool IsLoggedIn(platform::Provider provider) const override { return loggedIn[Index(provider)]; }
    std::optional<platform::UserProfile> GetStoredUserProfile(platform::Provider provider) const override {
        if (!IsLoggedIn(provider)) {
            return std::nullopt;
        }
        return platform::UserProfile{provider, "id", "Player", ""};
    }
    void UpdateStory(platform::Provider provider, const platform::SocialStory& story,
                     const std::string& payload) override {
        lastStory = story;
        calls.push_back(std::string("story ") + platform::ProviderName(provider) + " " + payload);
    }
    void UploadImage(platform::Provider provider, const std::filesystem::path& picture, const std::string&,
                     const std::string& payload) override {
        // Only the file name is recorded, so the line does not depend on the folder the picture
        // was written to.
        calls.push_back(std::string("upload ") + platform::ProviderName(provider) + " " +
                        picture.filename().string() + " " + payload);
    }
    void Invite(platform::Provider provider, const std::string&, const std::string&,
                const std::string& payload) override {
        calls.push_back(std::string("invite ") + platform::ProviderName(provider) + " " + payload);
    }
    void Update() override {}
};
