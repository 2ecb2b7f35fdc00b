#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/services/AdMediation.hpp"

namespace platform {
class DeploymentConfig;
}

/// The game's one door to the ad service: rewarded videos, plain videos and interstitials. It starts the
/// service and fetches the game's placements (Setup, on handheld devices), shows an ad for a caller, keeps
/// the game silent while one plays and passes the back key to the service. The reward is the caller's
/// to give, from its callback.
///
/// Every show answers its callback exactly once, with success and the placement tag: at once when the
/// show cannot happen (offline, after the connectivity dialog; the service not started; no ad ready), or
/// from the ad's states: a rewarded video succeeds only with a complete result, a video or interstitial
/// that closes succeeds, one that fails does not. A new show of a format first answers the show it
/// replaces with failure. On a desktop a show answers success at once (an untagged interstitial excepted).
///
/// State is static, one set for the process; the component carries the per-frame back-key step.
class AdHandler : public platform::Component {
  public:
    using AdCallback = std::function<void(bool success, const std::string& tag)>;
    using Format = platform::AdMediation::Format;

    /// True once Setup has run in this process.
    static inline bool isSetup = false;
    /// The pending callback of each format; empty once it has answered.
    static inline AdCallback OnIncentivizedAdFinished;
    static inline AdCallback OnVideoAdFinished;
    static inline AdCallback OnInterstitialAdFinished;

    /// Each format's display listener: (state, tag) from the service.
    static platform::AdMediation::DisplayListener incentivizedAdListener();
    static platform::AdMediation::DisplayListener videoAdListener();
    static platform::AdMediation::DisplayListener interstitialAdListener();

    /// Takes the publisher id of the deployment.
    static void SetDeployment(const platform::DeploymentConfig& config);
    /// Starts the service (the sandbox on this machine unless one is active) and fetches the placements.
    static void Setup();
    static void ShowIncentivizedAd(const std::string& tag, AdCallback callback);
    static void ShowVideoAd(const std::string& tag, AdCallback callback);
    /// No tag: the untagged placement.
    static void ShowInterstitialAd(const std::optional<std::string>& tag, AdCallback callback);
    /// Opens the service's test suite; nothing in the game calls it.
    static void ShowAdsSuite();

    /// Whether the game's sound is held down for an ad now.
    static bool muted() { return mutedBy_ != 0; }
    /// Back to a new process: not set up, nothing pending, not muted.
    static void ResetForNewProcess();

    /// Passes a release of the back key to the service, once set up.
    void Update() override;

  private:
    static void Show(Format format, const std::optional<std::string>& tag, AdCallback callback);
    static AdCallback& Pending(Format format);
    static void Answer(Format format, bool success, const std::string& tag);
    static void OnState(Format format, const std::string& state, const std::string& tag);
    // Each format holds the sound down while its ad plays; the last to let go brings it back.
    static void Mute(Format format, bool on);

    static inline unsigned mutedBy_ = 0;
    static inline std::string publisherId_;
};
