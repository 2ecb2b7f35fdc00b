#include "game/services/SocialHelper.hpp"

#include "game/services/GPSConstants.hpp"
#include "platform/engine/Log.hpp"

namespace {

// Reports made before the games service is up are dropped; the player never sees a thing.
void WarnIfNotInitialized() {
    platform::Log::Warning("SocialHelper not initialized.");
}

std::vector<SocialHelper::Request>& RequestLog() {
    static std::vector<SocialHelper::Request> requests;
    return requests;
}

}  // namespace

void SocialHelper::SetDeployment(const platform::DeploymentConfig& config) {
    GPSConstants::Load(config);
}

bool SocialHelper::UnlockAchievement(const std::string& achievementID, const std::string& debugName) {
    RequestLog().push_back({Request::Kind::Unlock, achievementID, debugName, 0, 0.0f});
    WarnIfNotInitialized();
    return false;
}

void SocialHelper::ProgressAchivement(const std::string& achievementID, int increment, int maxValue,
                                      const std::string& debugName) {
    (void)maxValue;
    RequestLog().push_back({Request::Kind::Progress, achievementID, debugName, increment, 0.0f});
    WarnIfNotInitialized();
}

void SocialHelper::ReportHighscore(float score) {
    RequestLog().push_back({Request::Kind::Highscore, {}, {}, 0, score});
    WarnIfNotInitialized();
}

void SocialHelper::ShareSpecialScreenShot(platform::Camera* camera, platform::GameObject* photobooth) {
    (void)camera;
    (void)photobooth;
    WarnIfNotInitialized();
}

const std::vector<SocialHelper::Request>& SocialHelper::Requests() {
    return RequestLog();
}

void SocialHelper::ClearRequests() {
    RequestLog().clear();
}
