/*
 * Joins the game to two services: the games service for achievements and scores, and the social
 * profile for logins, shares and invites. SetDeployment has to run before Initialize, which starts
 * local versions of whichever service is not active yet, subscribes the result handlers and signs
 * in. Reports to the games service are logged first, then need Initialize and a signed-in player,
 * and end in a bool event. Social results come back through the On... handlers, which show dialogs
 * and settle a pending share reward.
 */
#include "game/services/SocialHelper.hpp"

#include "game/core/OptionsManager.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/raccoonPhotoBooth.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/services/GamesService.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/services/LocalSocialProfile.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/RichText.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Reports made before the games service is up are dropped; the player never sees a thing.
void WarnIfNotInitialized() {
    platform::Log::Warning("SocialHelper not initialized.");
}

void Verbose(const std::string& line) {
    if (SocialHelper::LogEnabled) {
        platform::Log::Info(line);
    }
}

std::string Outcome(bool success) {
    return success ? "True" : "False";
}

// A function-local static, built on first use, so the log can be written before Initialize has
// run.
std::vector<SocialHelper::Request>& RequestLog() {
    static std::vector<SocialHelper::Request> requests;
    return requests;
}

// Set by SetDeployment and read once when the local service's options are built; a later change
// does not reach a service already running.
bool& RefuseSignIn() {
    static bool refuse = false;
    return refuse;
}

// The service's project settings for this product: what the screens show and the steps that unlock
// each achievement in steps (0: unlocked in one go).
struct AchievementSetting {
    std::string_view name;
    std::string_view title;
    int steps;
};

// Rows are matched by name to GPSConstants::All(), so a name must be spelled the same in both
// places. The title and steps go to the local service only.
constexpr AchievementSetting kAchievements[] = {
    {"achievement_scuba_raccoon", "Scuba Raccoon", 0},
    {"achievement_wild_raccoon", "Wild Raccoon", 0},
    {"achievement_flying_raccoon", "Flying Raccoon", 0},
    {"achievement_space_raccoon", "Space Raccoon", 0},
    {"achievement_space_traveler", "Space Traveler", 5},
    {"achievement_stairway_to_heaven_i", "Stairway to Heaven I", 0},
    {"achievement_stairway_to_heaven_ii", "Stairway to Heaven II", 0},
    {"achievement_stairway_to_heaven_iii", "Stairway to Heaven III", 0},
    {"achievement_master_climber", "Master Climber", 10000},
    {"achievement_gears_ninja", "Gears Ninja", 10000},
    {"achievement_quendarix_i", "Quendarix I", 500},
    {"achievement_quendarix_ii", "Quendarix II", 2000},
    {"achievement_quendarix_iii", "Quendarix III", 5000},
    {"achievement_peasant_work_i", "Peasant Work I", 5},
    {"achievement_peasant_work_ii", "Peasant Work II", 25},
    {"achievement_peasant_work_iii", "Peasant Work III", 100},
    {"achievement_super_raccoon", "Super Raccoon", 150},
    {"achievement_magneto", "Magneto", 500},
    {"achievement_high_speed_raccoon", "High Speed Raccoon", 50},
    {"achievement_bubble_master", "Bubbles Master", 500},
    {"achievement_canned_food", "Canned Food", 10},
    {"achievement_hungry_plants", "Hungry Plants", 100},
    {"achievement_tornado", "Tornado", 15},
    {"achievement_alien_evader", "Alien Evader", 30},
    {"achievement_alien_abduction", "Alien Abduction", 0},
    {"achievement_that_smell", "That Smell", 0},
    {"achievement_bbq", "BBQ", 25},
    {"achievement_titanic", "Titanic", 0},
    {"achievement_all_raccoons_must_eventually_die", "All Raccoons Must Eventually Die", 300},
    {"achievement_there_is_no_respawn_in_real_life", "There Is No Respawn in Real Life", 25},
    {"achievement_stylish_raccoon", "Stylish Raccoon", 0},
    {"achievement_much_style", "Much Style", 0},
    {"achievement_legendary", "Legendary", 0},
    {"achievement_diamonds_are_forever", "Diamonds Are Forever", 10},
    {"achievement_shopping_center", "Shopping Center", 10},
    {"achievement_happy_birthday", "Happy Birthday", 100},
    {"achievement_godlike", "Godlike", 0},
};

// Joins the loaded ids to the settings by name. For example, achievement_bbq becomes its loaded id
// with the title "BBQ" and 25 steps. The options hold copies, so ids loaded after this call are
// not picked up.
platform::LocalGamesService::Options LocalOptions() {
    platform::LocalGamesService::Options options;
    for (const auto& [name, id] : GPSConstants::All()) {
        for (const AchievementSetting& setting : kAchievements) {
            // An id loaded as empty is left out. The leaderboard's entry in the table finds no
            // setting of its name and is added separately below.
            if (setting.name == name && !id->empty()) {
                options.achievements.push_back({*id, std::string(setting.title), setting.steps});
            }
        }
    }
    if (!GPSConstants::leaderboard_best_scores.empty()) {
        options.leaderboards.push_back(GPSConstants::leaderboard_best_scores);
    }
    options.refuseSignIn = RefuseSignIn();
    // Passed as a function and not as a value, so the service can ask for the reachability at the
    // moment it needs it.
    options.online = [] {
        return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable;
    };
    return options;
}

// The service on this machine, beside the preferences; none (and a log line) when it cannot start.
void StartLocalService() {
    if (!platform::PlayerPrefs::IsOpen()) {
        platform::Log::Warning("The games service has no data folder and does not start");
        return;
    }
    // The service's file goes in the folder that holds the preferences file, which is why the
    // preferences must be open first.
    const auto path =
        platform::PlayerPrefs::Store().Path().parent_path() / platform::LocalGamesService::kFileName;
    try {
        // A failure to start leaves the game running without the service; later reports then take
        // the same path as when nobody is signed in.
        platform::GamesService::Activate(std::make_unique<platform::LocalGamesService>(path, LocalOptions()));
    } catch (const std::runtime_error& error) {
        platform::Log::Error("The games service cannot start: {}", error.what());
    }
}

// Folds "no service" and "not signed in" into one null, so the callers need a single check.
platform::GamesService* SignedInService() {
    platform::GamesService* service = platform::GamesService::Active();
    return service != nullptr && service->IsAuthenticated() ? service : nullptr;
}

// The social half's own state: the share story's deployment links, the subscriptions of the result
// handlers, and how many share stories are still to be answered (answers come in request order, so only
// the last one answers the pending callback's share).
struct SocialState {
    std::string storyLink;
    std::string storyPicture;
    std::vector<platform::Subscription> subscriptions;
    int sharesInFlight = 0;
};

// One shared instance for the whole run. ResetForNewProcess clears its subscriptions and its count
// but keeps the story links.
SocialState& Social() {
    static SocialState state;
    return state;
}

void StartLocalSocialProfile() {
    if (!platform::PlayerPrefs::IsOpen()) {
        platform::Log::Warning("The social-profile service has no data folder and does not start");
        return;
    }
    platform::LocalSocialProfile::Options options;
    options.online = [] {
        return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable;
    };
    platform::SocialProfile::Activate(std::make_unique<platform::LocalSocialProfile>(
        platform::PlayerPrefs::Store().Path().parent_path(), std::move(options)));
}

// The tokens are kept in the shared state for as long as the handlers should be called. Calling
// this twice without clearing them would have each result handled twice, which the Initialized
// flag prevents.
void SubscribeSocialResults(platform::SocialProfile& service) {
    auto& tokens = Social().subscriptions;
    tokens.push_back(service.loginFinished.Subscribe(&SocialHelper::OnLoginFinished));
    tokens.push_back(service.loginFailed.Subscribe(&SocialHelper::OnLoginFailed));
    tokens.push_back(service.loginCancelled.Subscribe(&SocialHelper::OnLoginCancelled));
    tokens.push_back(service.socialActionFailed.Subscribe(&SocialHelper::OnSocialActionFailed));
    tokens.push_back(service.socialActionFinished.Subscribe(&SocialHelper::OnSocialActionFinished));
}

// The login check, then the connectivity check; true when either showed its dialog.
bool SocialChecksFailed() {
    // The second check is skipped when the first shows its dialog, so the player gets one dialog
    // at a time. A player who is offline and logged out is asked to log in.
    return ServiceDialogs::CheckAndShowLogin() || ServiceDialogs::CheckAndShowConnectivity();
}

// The payload sent with the request comes back with its answer, and tells a reward share from any
// other story update.
bool IsShareStory(platform::SocialActionType action, const std::string& payload) {
    return action == platform::SocialActionType::UPDATE_STORY && payload == SocialHelper::SHARE_APP_PAYLOAD;
}

// A share story was answered: the pending callback hears it when it was the last share asked for.
void ShareAnswered(bool posted) {
    SocialState& state = Social();
    // An answer that arrives after ResetForNewProcess has zeroed the count is ignored, and the
    // count never goes below zero.
    if (state.sharesInFlight <= 0) {
        return;
    }
    // With two shares open the first answer takes the count from 2 to 1 and stops here; the second
    // takes it to 0 and reaches the callback, which by then is the one from the later share.
    if (--state.sharesInFlight > 0) {
        return;
    }
    // The callback is taken out and the slot cleared before it is called. It may start another
    // share, and clearing the slot afterwards would wipe out the callback that share had just
    // stored.
    std::function<void(bool)> callback = std::move(SocialHelper::ShareWithRewardCallback);
    SocialHelper::ShareWithRewardCallback = nullptr;
    if (callback) {
        callback(posted);
    }
}

// A failed login switches the network's stored login setting off, when the settings list holds it (the
// default list does not).
void SwitchLoginSettingOff(platform::Provider provider) {
    OptionsManager* options = OptionsManager::GetInstance();
    // Without the options manager or its saved data there is no setting to change, and the login
    // failure is still handled by the caller.
    if (options == nullptr || !options->persistentDataManager) {
        return;
    }
    const std::string_view id = provider == platform::Provider::FACEBOOK
                                    ? "ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN"
                                    : "ZIBBET_SETTINGS_IDS_TWITTER_LOGIN";
    for (Models::SettingsOption& option : options->persistentDataManager->AvailableSettings) {
        // An option already off must be passed over, because the toggle below flips the value and
        // would switch it on again.
        if (option.itemID != id || !option.active) {
            continue;
        }
        // Through the settings screen's toggle, which flips, stores and applies it; before that screen is
        // set up, flipped and stored here as its toggle would.
        if (!ModalOptionsManager::ToggleOptionByID(id)) {
            option.active = false;
            options->persistentDataManager->UpdateSettings(option);
        }
        return;
    }
}

// True only when the service was asked to show the screen. A player who is online but not signed
// in gets a sign-in attempt and false; the screen is not opened when that sign-in succeeds, so it
// has to be asked for again.
bool ShowServiceScreen(platform::GamesService::Screen screen) {
    if (ServiceDialogs::CheckAndShowConnectivity()) {
        return false;
    }
    if (platform::GamesService* service = SignedInService()) {
        service->ShowUI(screen);
        return true;
    }
    SocialHelper::GamesAuthenticate();
    return false;
}

}  // namespace

// This and the three accessors after it each own one event, built on first use, so code may
// subscribe before Initialize.
platform::Event<const BoolEventArgs&>& SocialHelper::OnGamesLoginFinished() {
    static platform::Event<const BoolEventArgs&> event;
    return event;
}

platform::Event<const BoolEventArgs&>& SocialHelper::OnScoreReported() {
    static platform::Event<const BoolEventArgs&> event;
    return event;
}

platform::Event<const BoolEventArgs&>& SocialHelper::OnAchievementUnlocked() {
    static platform::Event<const BoolEventArgs&> event;
    return event;
}

platform::Event<const BoolEventArgs&>& SocialHelper::OnAchievementProgress() {
    static platform::Event<const BoolEventArgs&> event;
    return event;
}

void SocialHelper::FireBoolEvent(platform::Event<const BoolEventArgs&>& event, bool status) {
    // With nobody subscribed, the arguments are not even built.
    if (event.subscriberCount() == 0) {
        return;
    }
    BoolEventArgs args;
    args.value = status;
    event.Invoke(args);
}

// Only stores values; it starts nothing. The ids and the sign-in refusal are copied into the local
// service when Initialize creates it, while the story links are read at each share. A missing link
// is kept as an empty string.
void SocialHelper::SetDeployment(const platform::DeploymentConfig& config) {
    GPSConstants::Load(config);
    RefuseSignIn() = config.GamesServiceSignedOut();
    Social().storyLink = config.Link("website").value_or(std::string());
    Social().storyPicture = config.Link("storyPicture").value_or(std::string());
}

void SocialHelper::Initialize() {
    // Further calls do nothing, so the handlers are subscribed and the sign-in started once until
    // ResetForNewProcess clears the flag.
    if (Initialized) {
        return;
    }
    Verbose("[SocialHelper] Initializing.");
    // A service activated beforehand is kept, and the local one is only the fallback. The same
    // holds for the social profile below.
    if (platform::GamesService::Active() == nullptr) {
        StartLocalService();
    }
    // Asked for again because starting the local service can fail; socialPlatform then keeps its
    // earlier value.
    if (platform::GamesService* service = platform::GamesService::Active()) {
        socialPlatform = service->PlatformName();
    }
    if (platform::SocialProfile::Active() == nullptr) {
        StartLocalSocialProfile();
    }
    if (platform::SocialProfile* social = platform::SocialProfile::Active()) {
        // Subscribed before the service's own Initialize, so that results raised during that call
        // are not missed.
        SubscribeSocialResults(*social);
        social->Initialize();
    }
    // Must be set before the sign-in, since GamesAuthenticate turns back with a warning while it
    // is false.
    Initialized = true;
    GamesAuthenticate();
}

// Each path past the Initialized check ends in OnGamesLoginFinished: at once with false when there
// is no service, otherwise when the service answers.
void SocialHelper::GamesAuthenticate() {
    if (!Initialized) {
        WarnIfNotInitialized();
        return;
    }
    platform::GamesService* service = platform::GamesService::Active();
    if (service == nullptr) {
        FireBoolEvent(OnGamesLoginFinished(), false);
        return;
    }
    service->Authenticate([](bool success) {
        Verbose("[SocialHelper] OnGamesLoginFinished(" + Outcome(success) + ").");
        FireBoolEvent(OnGamesLoginFinished(), success);
    });
}

bool SocialHelper::IsGamesAuthenticated() {
    if (!Initialized) {
        WarnIfNotInitialized();
        return false;
    }
    return SignedInService() != nullptr;
}

// Returns true only if the service reports success before the call returns. A later success still
// raises OnAchievementUnlocked, so false does not prove that the unlock failed.
bool SocialHelper::UnlockAchievement(const std::string& achievementID, const std::string& debugName) {
    // Logged ahead of all checks, so the log also holds requests that were never sent.
    RequestLog().push_back({Request::Kind::Unlock, achievementID, debugName, 0, 0.0f});
    if (!Initialized) {
        WarnIfNotInitialized();
        return false;
    }
    platform::GamesService* service = SignedInService();
    if (service == nullptr) {
        FireBoolEvent(OnAchievementUnlocked(), false);
        return false;
    }
    // The answer reaches the caller only when it comes before the call returns.
    struct Call {
        bool result = false;
        bool returned = false;
    };
    // Shared with the callback, which may run after this method has returned and its locals are
    // gone.
    auto call = std::make_shared<Call>();
    // An unlock is sent as a progress of 100, not as a step count.
    service->ReportProgress(achievementID, 100.0, [call, debugName](bool success) {
        if (!call->returned) {
            call->result = success;
        }
        Verbose(debugName + " OnAchievementUnlocked(" + Outcome(success) + ").");
        FireBoolEvent(OnAchievementUnlocked(), success);
    });
    // From here on a late answer leaves the result alone and only raises the event.
    call->returned = true;
    return call->result;
}

// Sends the increment, not a total, so a repeated call adds again. maxValue is not used: the local
// service gets its step totals from kAchievements.
void SocialHelper::ProgressAchivement(const std::string& achievementID, int increment, int maxValue,
                                      const std::string& debugName) {
    (void)maxValue;
    RequestLog().push_back({Request::Kind::Progress, achievementID, debugName, increment, 0.0f});
    if (!Initialized) {
        WarnIfNotInitialized();
        return;
    }
    platform::GamesService* service = SignedInService();
    if (service == nullptr) {
        FireBoolEvent(OnAchievementProgress(), false);
        return;
    }
    // The debug name is copied into the callback, because the caller's string may be gone when the
    // answer comes.
    service->IncrementAchievement(achievementID, increment, [debugName](bool success) {
        Verbose(debugName + " OnAchievementProgress(" + Outcome(success) + ").");
        FireBoolEvent(OnAchievementProgress(), success);
    });
}

void SocialHelper::ReportHighscore(float score) {
    RequestLog().push_back({Request::Kind::Highscore, {}, {}, 0, score});
    if (!Initialized) {
        WarnIfNotInitialized();
        return;
    }
    platform::GamesService* service = SignedInService();
    if (service == nullptr) {
        FireBoolEvent(OnScoreReported(), false);
        return;
    }
    // 2^63 is the first float past the range; a score that cannot be said as a whole number is not sent.
    constexpr float kLimit = 9223372036854775808.0f;
    // Checked before the cast below, since converting a NaN, an infinity or a value out of range
    // to an integer is undefined behaviour. The limit itself is refused too, as the largest 64-bit
    // integer is one less.
    if (!std::isfinite(score) || std::fabs(score) >= kLimit) {
        platform::Log::Warning("A leaderboard score that is not a finite number is not sent");
        FireBoolEvent(OnScoreReported(), false);
        return;
    }
    // The cast drops the fraction: 1234.9 is sent as 1234, which the leaderboard screen shows as
    // "12.34 m".
    service->ReportScore(static_cast<std::int64_t>(score), GPSConstants::leaderboard_best_scores,
                         [](bool success) {
                             Verbose("[SocialHelper] OnScoreReported(" + Outcome(success) + ").");
                             FireBoolEvent(OnScoreReported(), success);
                         });
}

bool SocialHelper::ShowAchievementsUI() {
    return ShowServiceScreen(platform::GamesService::Screen::Achievements);
}

bool SocialHelper::ShowLeaderboardUI() {
    return ShowServiceScreen(platform::GamesService::Screen::Leaderboard);
}

// Gives the live log, not a copy: it grows with later requests, and ClearRequests empties it under
// any reference still held.
const std::vector<SocialHelper::Request>& SocialHelper::Requests() {
    return RequestLog();
}

void SocialHelper::ClearRequests() {
    RequestLog().clear();
}

// Puts the static state back so that Initialize can run again in the same process. Active
// services, loaded ids and the story links are not touched, so the next Initialize reuses a
// service that is still active. A pending share callback is dropped without being called.
void SocialHelper::ResetForNewProcess() {
    Initialized = false;
    socialPlatform = "Desktop";
    ShareWithRewardCallback = nullptr;
    Social().subscriptions.clear();
    Social().sharesInFlight = 0;
    ClearRequests();
}

void SocialHelper::Login(platform::Provider provider) {
    if (!Initialized) {
        WarnIfNotInitialized();
        return;
    }
    platform::SocialProfile* service = platform::SocialProfile::Active();
    // A network already logged in is left alone, and no result handler is called from here for it.
    if (service == nullptr || service->IsLoggedIn(provider)) {
        return;
    }
    // Nothing is returned; the outcome comes through OnLoginFinished, OnLoginFailed or
    // OnLoginCancelled.
    service->Login(provider, GetLoginPayload(provider));
}

void SocialHelper::Logout(platform::Provider provider) {
    if (platform::SocialProfile* service = platform::SocialProfile::Active()) {
        service->Logout(provider);
    }
}

std::optional<platform::Provider> SocialHelper::GetActiveProvider() {
    platform::SocialProfile* service = platform::SocialProfile::Active();
    if (service == nullptr) {
        return std::nullopt;
    }
    // The order decides: a player logged in to both networks gets Facebook.
    for (platform::Provider provider : {platform::Provider::FACEBOOK, platform::Provider::TWITTER}) {
        if (service->IsLoggedIn(provider)) {
            return provider;
        }
    }
    return std::nullopt;
}

std::string SocialHelper::GetLoginPayload(platform::Provider provider) {
    switch (provider) {
        case platform::Provider::FACEBOOK:
            return FACEBOOK_LOGIN_PAYLOAD;
        case platform::Provider::TWITTER:
            return TWITTER_LOGIN_PAYLOAD;
    }
    // Reached only by a provider value without a case above; without the throw the function would
    // end with no return value.
    throw std::logic_error("Only Facebook and Twitter are currently supported");
}

void SocialHelper::ShareWithReward(std::optional<platform::Provider> provider,
                                   std::function<void(bool)> callback) {
    // The checks come first, so their dialogs can appear even when no provider was given. Each
    // early way out answers the callback with false, so the caller is not left waiting.
    if (SocialChecksFailed() || !provider) {
        if (callback) {
            callback(false);
        }
        return;
    }
    platform::SocialProfile* service = platform::SocialProfile::Active();
    if (service == nullptr) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // The callback and the count are set before the request goes out, because the answer may come
    // during UpdateStory, and ShareAnswered ignores answers while the count is 0. A share still
    // open loses its callback to this one.
    ShareWithRewardCallback = std::move(callback);
    ++Social().sharesInFlight;
    platform::SocialStory story;
    story.message = "I'm loving this game!";
    story.name = "Invite your friends and earn a reward";
    story.caption = "Come join us!";
    story.description = "This one is amazing. Try it!";
    story.link = Social().storyLink;
    story.picture = Social().storyPicture;
    // This payload is what IsShareStory looks for in the answer; with another one the reward
    // callback would never be called.
    service->UpdateStory(*provider, story, SHARE_APP_PAYLOAD);
}

// Sends the picture to the active network, unlike ShareCurrentScreenShot, which uses Facebook
// only. The booth is looked up on the camera's own object, and nothing is sent when it is not
// there.
void SocialHelper::ShareSpecialScreenShot(platform::Camera* camera, platform::GameObject* photobooth) {
    (void)photobooth;
    if (!Initialized) {
        WarnIfNotInitialized();
        return;
    }
    if (SocialChecksFailed()) {
        return;
    }
    platform::SocialProfile* service = platform::SocialProfile::Active();
    const std::optional<platform::Provider> provider = GetActiveProvider();
    raccoonPhotoBooth* booth =
        camera != nullptr ? camera->gameObject()->GetComponent<raccoonPhotoBooth>() : nullptr;
    if (service == nullptr || !provider || booth == nullptr) {
        return;
    }
    // The booth's own picture, taken now, is what goes out: never a grab of whatever the screen shows.
    const std::filesystem::path picture = booth->Capture();
    // An empty path means there is no picture to send, and the method ends without a message.
    if (!picture.empty()) {
        service->UploadImage(*provider, picture, "The Gorvane", UPLOAD_SCREENSHOT_PAYLOAD);
    }
}

void SocialHelper::ShareCurrentScreenShot() {
    if (SocialChecksFailed()) {
        return;
    }
    platform::SocialProfile* service = platform::SocialProfile::Active();
    // The login check above passes with either network, so a player logged in to Twitter alone
    // gets this far and is turned back here.
    if (service == nullptr || !service->IsLoggedIn(platform::Provider::FACEBOOK)) {
        Verbose("Can't upload current screenshot. User is not logged in");
        return;
    }
    const std::filesystem::path folder = raccoonPhotoBooth::ScreenshotsFolder();
    // The screen is read only when there is a folder to save it in; no folder and no image both
    // end in the return below.
    const std::shared_ptr<platform::Texture2D> screen =
        folder.empty() ? nullptr : platform::Graphics::ReadScreen();
    if (!screen) {
        return;
    }
    const std::filesystem::path path =
        folder / raccoonPhotoBooth::fileName(screen->width(), screen->height());
    // The upload takes a file path, so the image has to be on disk first; if saving fails, nothing
    // is sent.
    if (screen->SavePNG(path.string())) {
        service->UploadImage(platform::Provider::FACEBOOK, path, "", UPLOAD_SCREENSHOT_PAYLOAD);
    }
}

void SocialHelper::InviteFriendsWithReward(std::optional<platform::Provider> provider) {
    // As with a share, the checks may show a dialog before the missing provider is noticed, but
    // here there is no callback to tell.
    if (SocialChecksFailed() || !provider) {
        return;
    }
    if (platform::SocialProfile* service = platform::SocialProfile::Active()) {
        service->Invite(*provider, "I'm loving this game! Try it. Can you beat my score? :D", "The Gorvane",
                        INVITE_PAYLOAD);
    }
}

void SocialHelper::OnLoginFinished(const platform::UserProfile& profile, bool autoLogin,
                                   const std::string& payload) {
    (void)payload;
    Verbose(std::string("Logged in with ") + platform::ProviderName(profile.provider));
    // An automatic login is not greeted; the welcome is for a login the player asked for.
    if (autoLogin) {
        return;
    }
    // The name comes from outside: markup in it is shown as typed.
    ServiceDialogs::ShowSmile({":)", "Yaiii!\nWelcome " + platform::RichText::Escape(profile.firstName),
                               "Okay", "", nullptr, nullptr});
}

void SocialHelper::OnLoginCancelled(platform::Provider provider, bool autoLogin, const std::string& payload) {
    (void)autoLogin;
    (void)payload;
    Verbose(std::string("Login cancelled with ") + platform::ProviderName(provider));
    ServiceDialogs::ShowSmile(
        {":/", "Oh... Come on. \nWe won't post anything to your wall!", "Cool", "", nullptr, nullptr});
}

void SocialHelper::OnLoginFailed(platform::Provider provider, const std::string& message, bool autoLogin,
                                 const std::string& payload) {
    (void)message;
    (void)payload;
    Verbose(std::string("Login failed with ") + platform::ProviderName(provider));
    // Done before the automatic case returns, so a failed automatic login also switches the
    // setting off.
    SwitchLoginSettingOff(provider);
    if (autoLogin) {
        return;
    }
    // The retry button calls Login again with the provider copied into the function, since the
    // dialog can outlive this call. The other button has no action of its own.
    ServiceDialogs::ShowSmile({":/", "Sometin' went wrong pal!", "Try again", "Hm...  Never mind",
                               [provider] { Login(provider); }, nullptr});
}

void SocialHelper::OnSocialActionFinished(platform::Provider provider, platform::SocialActionType action,
                                          const std::string& payload) {
    Verbose(std::string("Social action ") + platform::SocialActionName(action) + " done with " +
            platform::ProviderName(provider) + ": " + payload);
    // Other finished actions, such as uploads and invites, are only written to the log.
    if (IsShareStory(action, payload)) {
        ShareAnswered(true);
    }
}

void SocialHelper::OnSocialActionFailed(platform::Provider provider, platform::SocialActionType action,
                                        const std::string& message, const std::string& payload) {
    (void)message;
    Verbose(std::string("Social action ") + platform::SocialActionName(action) + " failed with " +
            platform::ProviderName(provider) + ": " + payload);
    // The share callback hears the failure before the dialog is shown. The dialog appears for any
    // failed action, not just a share.
    if (IsShareStory(action, payload)) {
        ShareAnswered(false);
    }
    ServiceDialogs::ShowSmile({":(", platform::Localisation::Get("social_action_failed"),
                               platform::Localisation::Get("ok"), "", nullptr, nullptr});
}
