/*
 * Tests a social service that stands in for two networks: it keeps logins in a profile file and
 * writes stories, uploads and invitations as files in a shared folder. Calls queue their outcome
 * and Update, or the frame system in a scene tick, raises it as an event, which the Results helper
 * turns into one text line. Actions need a login on that network and a connection. The pattern is
 * to build the service, attach Results, make calls, pump once, then compare the lines and the
 * files.
 */
#include "platform/services/LocalSocialProfile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/SocialProfileFrameSystem.hpp"
#include "platform/text/Json.hpp"
#include "platform/text/TextFile.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace platform::testing {
namespace {

using Answer = LocalSocialProfile::LoginAnswer;

// Every result the service raised, as one line each.
class Results {
  public:
    // The handlers capture this, so a Results must stay where it was built and cannot be moved
    // while it is subscribed. One list takes all five kinds of event, so comparing it also checks
    // their order and that nothing unexpected was raised.
    explicit Results(SocialProfile& service) {
        tokens_.push_back(service.loginFinished.Subscribe(
            [this](const UserProfile& p, bool automatic, const std::string& payload) {
                // Gives for example "finished FACEBOOK Player hello", or "finished FACEBOOK Player
                // auto " for an automatic login. The trailing space remains when the payload is
                // empty.
                lines.push_back(std::string("finished ") + ProviderName(p.provider) + " " + p.firstName +
                                (automatic ? " auto " : " ") + payload);
            }));
        tokens_.push_back(
            service.loginCancelled.Subscribe([this](Provider p, bool automatic, const std::string& payload) {
                lines.push_back(std::string("cancelled ") + ProviderName(p) + (automatic ? " auto " : " ") +
                                payload);
            }));
        // The unnamed string is left out of the line, so the expectations do not depend on its
        // wording.
        tokens_.push_back(service.loginFailed.Subscribe(
            [this](Provider p, const std::string&, bool automatic, const std::string& payload) {
                lines.push_back(std::string("failed ") + ProviderName(p) + (automatic ? " auto " : " ") +
                                payload);
            }));
        tokens_.push_back(service.socialActionFinished.Subscribe(
            [this](Provider p, SocialActionType action, const std::string& payload) {
                lines.push_back(std::string("done ") + ProviderName(p) + " " + SocialActionName(action) +
                                " " + payload);
            }));
        tokens_.push_back(service.socialActionFailed.Subscribe(
            [this](Provider p, SocialActionType action, const std::string&, const std::string& payload) {
                lines.push_back(std::string("refused ") + ProviderName(p) + " " + SocialActionName(action) +
                                " " + payload);
            }));
    }
    std::vector<std::string> lines;

  private:
    // Declared after lines and so destroyed before it: the tokens go before the list their
    // handlers append to.
    std::vector<Subscription> tokens_;
};

class LocalSocialProfileTest : public ::testing::Test {
  protected:
    // The folder belongs to the fixture, so a second Make in the same test reads what the first
    // service left there.
    std::unique_ptr<LocalSocialProfile> Make(LocalSocialProfile::Options options = {}) {
        return std::make_unique<LocalSocialProfile>(folder.Path(), std::move(options));
    }
    std::unique_ptr<LocalSocialProfile> LoggedIn(Provider provider,
                                                 LocalSocialProfile::Options options = {}) {
        auto service = Make(std::move(options));
        service->Login(provider, "hello");
        // The login result is raised here, before the caller can attach a Results, so the action
        // tests see lines from their own calls only.
        service->Update();
        EXPECT_TRUE(service->IsLoggedIn(provider));
        return service;
    }
    Json ReadJson(const std::filesystem::path& path) const {
        return ParseJson(TextFile::Read(path, 1 << 16));
    }

    TempFolder folder;
};

struct ProviderCase {
    // Used twice: as the network name expected in the result lines and, through CaseName, as the
    // name of the test case.
    std::string name;
    Provider provider;
    // The network that must stay logged out while provider logs in, which shows that logins are
    // kept per network.
    Provider other;
};

class LoginPerNetwork : public LocalSocialProfileTest, public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(LoginPerNetwork, LogsInAtThePumpKeepsItAcrossARestartAndLogsOut) {
    const ProviderCase& c = GetParam();
    auto service = Make();
    Results results(*service);
    service->Login(c.provider, "hello");
    EXPECT_FALSE(service->IsLoggedIn(c.provider)) << "the answer comes at the pump, not inside the call";
    EXPECT_TRUE(results.lines.empty());
    service->Update();
    EXPECT_TRUE(service->IsLoggedIn(c.provider));
    EXPECT_FALSE(service->IsLoggedIn(c.other));
    EXPECT_EQ(results.lines, std::vector<std::string>{"finished " + c.name + " Player hello"});
    ASSERT_TRUE(service->GetStoredUserProfile(c.provider).has_value());
    EXPECT_EQ(service->GetStoredUserProfile(c.provider)->firstName, "Player");
    EXPECT_FALSE(service->GetStoredUserProfile(c.other).has_value());

    // The Results object still holds its tokens at this point, so the test also relies on a
    // Subscription being able to outlive its service.
    service.reset();
    auto restarted = Make();
    Results restored(*restarted);
    // True before Initialize runs, so the kept login is read when the service is constructed.
    EXPECT_TRUE(restarted->IsLoggedIn(c.provider));
    // Initialize queues a result for the kept login. It is marked automatic and has an empty
    // payload, because no Login call supplied one.
    restarted->Initialize();
    restarted->Update();
    EXPECT_EQ(restored.lines, std::vector<std::string>{"finished " + c.name + " Player auto "});

    restarted->Logout(c.provider);
    EXPECT_FALSE(restarted->IsLoggedIn(c.provider));
    restarted.reset();
    // A third service on the same folder shows that the logout was stored too, not just applied in
    // memory.
    EXPECT_FALSE(Make()->IsLoggedIn(c.provider));
}

INSTANTIATE_TEST_SUITE_P(Networks, LoginPerNetwork,
                         ::testing::Values(ProviderCase{"FACEBOOK", Provider::FACEBOOK, Provider::TWITTER},
                                           ProviderCase{"TWITTER", Provider::TWITTER, Provider::FACEBOOK}),
                         [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.name); });

struct RefusedLoginCase {
    std::string name;
    // The reply the service is set up to give; a missing connection overrides it, as the Offline
    // case shows.
    Answer answer;
    bool online;
    std::string result;
};

class RefusedLogin : public LocalSocialProfileTest, public ::testing::WithParamInterface<RefusedLoginCase> {};

TEST_P(RefusedLogin, ReportsItsOutcomeAndStaysLoggedOut) {
    const RefusedLoginCase& c = GetParam();
    LocalSocialProfile::Options options;
    options.loginAnswer = c.answer;
    // Copies the flag into the function, so it does not depend on the case object.
    options.online = [online = c.online] { return online; };
    auto service = Make(options);
    Results results(*service);
    service->Login(Provider::TWITTER, "p");
    service->Update();
    EXPECT_EQ(results.lines, std::vector<std::string>{c.result});
    EXPECT_FALSE(service->IsLoggedIn(Provider::TWITTER));
}

// Offline pairs an accepting answer with no connection and still expects "failed", whereas
// Cancelled and Failed are decided by the configured answer while online.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusedLogin,
    ::testing::Values(RefusedLoginCase{"Cancelled", Answer::Cancel, true, "cancelled TWITTER p"},
                      RefusedLoginCase{"Failed", Answer::Fail, true, "failed TWITTER p"},
                      RefusedLoginCase{"Offline", Answer::Accept, false, "failed TWITTER p"}),
    [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.name); });

TEST_F(LocalSocialProfileTest, TheProfileFileNamesThePlayerAndADamagedOneIsIgnored) {
    // Written before Make, because the name and the logins are taken from the file when the
    // service is built.
    WriteBytes(folder / LocalSocialProfile::kProfileFileName,
               R"({"firstName":"Ada","loggedIn":["TWITTER"]})");
    auto named = Make();
    EXPECT_EQ(named->FirstName(), "Ada");
    EXPECT_TRUE(named->IsLoggedIn(Provider::TWITTER));
    EXPECT_EQ(named->GetStoredUserProfile(Provider::TWITTER)->firstName, "Ada");
    // Closed before the file is overwritten, so the old service cannot touch the damaged content.
    named.reset();

    WriteBytes(folder / LocalSocialProfile::kProfileFileName, R"({"firstName":"Ada","loggedIn":)");
    LocalSocialProfile::Options options;
    // The name to fall back on. The damaged text still contains "Ada", but nothing is picked out
    // of a file that does not parse.
    options.firstName = "Deployed";
    auto damaged = Make(options);
    EXPECT_EQ(damaged->FirstName(), "Deployed");
    EXPECT_FALSE(damaged->IsLoggedIn(Provider::TWITTER));
}

TEST_F(LocalSocialProfileTest, AStoryIsWrittenAsANewFileEachTime) {
    auto service = LoggedIn(Provider::FACEBOOK);
    Results results(*service);
    SocialStory story{"msg", "name", "caption", "desc", "https://example.org", "https://example.org/p.png"};
    service->UpdateStory(Provider::FACEBOOK, story, "share");
    service->UpdateStory(Provider::FACEBOOK, story, "again");
    service->Update();
    EXPECT_EQ(results.lines, (std::vector<std::string>{"done FACEBOOK UPDATE_STORY share",
                                                       "done FACEBOOK UPDATE_STORY again"}));
    // The two stories differ in their payload alone, so the payload shows which file holds which:
    // story-1 has "share" and story-2 has "again".
    const Json first = ReadJson(service->SharedFolder() / "story-1.json");
    EXPECT_EQ(first.at("message"), "msg");
    EXPECT_EQ(first.at("caption"), "caption");
    EXPECT_EQ(first.at("link"), "https://example.org");
    EXPECT_EQ(first.at("payload"), "share");
    EXPECT_EQ(first.at("network"), "FACEBOOK");
    EXPECT_EQ(ReadJson(service->SharedFolder() / "story-2.json").at("payload"), "again");
}

TEST_F(LocalSocialProfileTest, ActionsFailWhenLoggedOutOrOfflineAndWriteNothing) {
    bool online = true;
    LocalSocialProfile::Options options;
    // Captured by reference so that the connection can drop after the login has succeeded.
    options.online = [&online] { return online; };
    auto service = LoggedIn(Provider::FACEBOOK, options);
    Results results(*service);
    // Refused while online because TWITTER is not logged in. The two calls after it use a
    // logged-in network but are offline, so each condition is tested by itself.
    service->UpdateStory(Provider::TWITTER, {}, "a");
    online = false;
    service->UpdateStory(Provider::FACEBOOK, {}, "b");
    service->Invite(Provider::FACEBOOK, "m", "t", "c");
    service->Update();
    EXPECT_EQ(results.lines,
              (std::vector<std::string>{"refused TWITTER UPDATE_STORY a", "refused FACEBOOK UPDATE_STORY b",
                                        "refused FACEBOOK INVITE c"}));
    // The folder is new, so the first story written would have taken this name.
    EXPECT_FALSE(std::filesystem::exists(service->SharedFolder() / "story-1.json"));
}

TEST_F(LocalSocialProfileTest, AnUploadCopiesThePictureItWasGiven) {
    auto service = LoggedIn(Provider::FACEBOOK);
    Results results(*service);
    WriteBytes(folder / "booth.png", "picture bytes");
    // The first picture exists and the second does not, so one pump raises a success and a
    // refusal, in the order of the calls.
    service->UploadImage(Provider::FACEBOOK, folder / "booth.png", "look", "up");
    service->UploadImage(Provider::FACEBOOK, folder / "missing.png", "look", "gone");
    service->Update();
    EXPECT_EQ(results.lines, (std::vector<std::string>{"done FACEBOOK UPLOAD_IMAGE up",
                                                       "refused FACEBOOK UPLOAD_IMAGE gone"}));
    // The copy and its JSON description share the number 1, which ties the two files together.
    EXPECT_EQ(TextFile::Read(service->SharedFolder() / "upload-1.png", 1024), "picture bytes");
    EXPECT_EQ(ReadJson(service->SharedFolder() / "upload-1.json").at("message"), "look");
    // A refused upload leaves no picture behind under the next number.
    EXPECT_FALSE(std::filesystem::exists(service->SharedFolder() / "upload-2.png"));
}

TEST_F(LocalSocialProfileTest, AnInvitationIsWritten) {
    auto service = LoggedIn(Provider::TWITTER);
    Results results(*service);
    // The last argument is the payload, which comes back in the result line, while the message and
    // title go into the file.
    service->Invite(Provider::TWITTER, "come", "Title", "inv");
    service->Update();
    EXPECT_EQ(results.lines, std::vector<std::string>{"done TWITTER INVITE inv"});
    const Json invite = ReadJson(service->SharedFolder() / "invite-1.json");
    EXPECT_EQ(invite.at("message"), "come");
    EXPECT_EQ(invite.at("title"), "Title");
}

TEST_F(LocalSocialProfileTest, TheFramePumpDeliversResultsInTheNextFrame) {
    ResetProcessState();
    Scene scene("Social");
    SocialProfile& service = SocialProfile::Activate(Make());
    EXPECT_NE(SceneManager::GetSystem<SocialProfileFrameSystem>(), nullptr);
    Results results(service);
    service.Login(Provider::FACEBOOK, "x");
    EXPECT_TRUE(results.lines.empty());
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(results.lines, std::vector<std::string>{"finished FACEBOOK Player x"});
    // Takes the place of an explicit shutdown: the active service is dropped, and the reference to
    // it must not be used from here on.
    ResetProcessState();
    EXPECT_EQ(SocialProfile::Active(), nullptr);
    // A tick with no active service has to pass without touching the one that is gone.
    scene.Tick(1.0f / 60.0f);
}

}  // namespace
}  // namespace platform::testing
