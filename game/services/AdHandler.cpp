/*
 * Runs every ad show through one path, whatever its format. Show parks the caller's callback in
 * the format's slot and then either answers at once or starts the ad; from there the service's
 * listeners feed OnState, which ends in Answer. Answer empties the slot, releases the sound and
 * calls back. Setup has to run first, because it starts the service and registers the listeners.
 */
#include "game/services/AdHandler.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/models/Constants.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/LocalAdMediation.hpp"

#include <memory>
#include <utility>

namespace {

bool Online() {
    return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable;
}

// Keeps a service that is already active and creates the local one only when there is none. Only
// Setup comes through here; the other methods ask for Active() and cope with null.
platform::AdMediation& Service() {
    if (platform::AdMediation* service = platform::AdMediation::Active()) {
        return *service;
    }
    platform::LocalAdMediation::Options options;
    options.online = Online;
    return platform::AdMediation::Activate(std::make_unique<platform::LocalAdMediation>(std::move(options)));
}

}  // namespace

// The service reports just a state and a tag, so each listener adds the format it was made for.
platform::AdMediation::DisplayListener AdHandler::incentivizedAdListener() {
    return
        [](const std::string& state, const std::string& tag) { OnState(Format::Incentivized, state, tag); };
}

platform::AdMediation::DisplayListener AdHandler::videoAdListener() {
    return [](const std::string& state, const std::string& tag) { OnState(Format::Video, state, tag); };
}

platform::AdMediation::DisplayListener AdHandler::interstitialAdListener() {
    return
        [](const std::string& state, const std::string& tag) { OnState(Format::Interstitial, state, tag); };
}

// Call before Setup, which passes the id on when it starts the service.
void AdHandler::SetDeployment(const platform::DeploymentConfig& config) {
    publisherId_ = config.AdPublisherId();
}

void AdHandler::Setup() {
    platform::AdMediation& service = Service();
    service.Start(publisherId_);
    service.SetDisplayListener(Format::Incentivized, incentivizedAdListener());
    for (std::string_view tag :
         {Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS, Constants::INCENTIVIZED_EARN_HEADSTART,
          Constants::INCENTIVIZED_EARN_REVIVE, Constants::INCENTIVIZED_EARN_GIFTS}) {
        service.Fetch(Format::Incentivized, std::string(tag));
    }
    service.Fetch(Format::Incentivized, "");
    service.SetDisplayListener(Format::Video, videoAdListener());
    for (std::string_view tag : {Constants::VIDEO_DOUBLE_EARNED_ACORNS, Constants::VIDEO_EARN_HEADSTART,
                                 Constants::VIDEO_EARN_REVIVE}) {
        service.Fetch(Format::Video, std::string(tag));
    }
    service.Fetch(Format::Video, "");
    service.SetDisplayListener(Format::Interstitial, interstitialAdListener());
    service.Fetch(Format::Interstitial, "");
    // Set last, so Show and Update leave the service alone until everything above is done.
    isSetup = true;
}

void AdHandler::ShowIncentivizedAd(const std::string& tag, AdCallback callback) {
    Show(Format::Incentivized, tag, std::move(callback));
}

void AdHandler::ShowVideoAd(const std::string& tag, AdCallback callback) {
    Show(Format::Video, tag, std::move(callback));
}

void AdHandler::ShowInterstitialAd(const std::optional<std::string>& tag, AdCallback callback) {
    Show(Format::Interstitial, tag, std::move(callback));
}

void AdHandler::ShowAdsSuite() {
    if (platform::AdMediation* service = platform::AdMediation::Active()) {
        service->ShowTestSuite();
    }
}

// Returns a reference so that callers can fill or empty the slot in place.
AdHandler::AdCallback& AdHandler::Pending(Format format) {
    switch (format) {
        case Format::Incentivized:
            return OnIncentivizedAdFinished;
        case Format::Video:
            return OnVideoAdFinished;
        case Format::Interstitial:
            break;
    }
    return OnInterstitialAdFinished;
}

void AdHandler::Answer(Format format, bool success, const std::string& tag) {
    // Taken before the call: the callback is answered once, and may start the next show itself.
    AdCallback callback = std::exchange(Pending(format), nullptr);
    // Released before the callback runs; afterwards it could undo the hold of a show the callback
    // has just started.
    Mute(format, false);
    if (callback) {
        callback(success, tag);
    }
}

void AdHandler::Show(Format format, const std::optional<std::string>& tag, AdCallback callback) {
    const std::string placement = tag.value_or(std::string());
    // A show still waiting for its ad is over: it answers before the new one takes its place.
    if (Pending(format)) {
        Answer(format, false, placement);
    }
    // Stored before any outcome is known, since Answer and OnState both look for the callback in
    // this slot.
    Pending(format) = std::move(callback);
    if (ServiceDialogs::CheckAndShowConnectivity()) {
        Answer(format, false, placement);
        return;
    }
    // Tests tag rather than placement, which no longer tells a missing tag from an empty one. An
    // untagged interstitial goes on to the service even on a desktop.
    if (platform::Device::deviceType() == platform::DeviceType::Desktop &&
        (format != Format::Interstitial || tag.has_value())) {
        Answer(format, true, placement);
        return;
    }
    platform::AdMediation* service = platform::AdMediation::Active();
    if (!isSetup || service == nullptr) {
        Answer(format, false, placement);
        return;
    }
    if (service->IsAvailable(format, placement)) {
        service->Show(format, placement);
    } else {
        Answer(format, false, placement);
    }
    // Runs whether or not an ad was shown: it replaces the one just used or asks again for the one
    // that was not ready.
    service->Fetch(format, placement);
}

void AdHandler::OnState(Format format, const std::string& state, const std::string& tag) {
    if (!Pending(format)) {
        return;  // answered already: a late state of the same ad changes nothing
    }
    if (state == "show" || state == "audio_starting") {
        Mute(format, true);
    } else if (state == "audio_finished") {
        // Gives the sound back without answering; the show is still open until a result, hide or
        // failed arrives.
        Mute(format, false);
    } else if (format == Format::Incentivized) {
        // A rewarded video earns only with a complete result; one that fails earns nothing, but answers.
        if (state == "incentivized_result_complete") {
            Answer(format, true, tag);
        } else if (state == "incentivized_result_incomplete" || state == "failed") {
            Answer(format, false, tag);
        }
    } else if (state == "hide") {
        Answer(format, true, tag);
    } else if (state == "failed") {
        Answer(format, false, tag);
    }
}

// One bit per format. With two formats holding, say bits 0 and 1, the mask is 3; releasing bit 0
// leaves 2 and nothing is sent, and releasing bit 1 gives 0 and turns the sound on. Repeated
// states change nothing.
void AdHandler::Mute(Format format, bool on) {
    const bool before = muted();
    const unsigned bit = 1u << static_cast<unsigned>(format);
    mutedBy_ = on ? (mutedBy_ | bit) : (mutedBy_ & ~bit);
    if (muted() == before) {
        return;
    }
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->SetSoundAdvertiseParameter(!muted());
    }
}

// Drops pending callbacks without answering them and keeps the publisher id.
void AdHandler::ResetForNewProcess() {
    isSetup = false;
    OnIncentivizedAdFinished = nullptr;
    OnVideoAdFinished = nullptr;
    OnInterstitialAdFinished = nullptr;
    mutedBy_ = 0;
}

void AdHandler::Update() {
    if (isSetup && platform::Input::GetKeyUp(platform::KeyCode::Escape)) {
        if (platform::AdMediation* service = platform::AdMediation::Active()) {
            service->OnBackPressed();
        }
    }
}
