#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// The ad mediation service of the process: it is started with a publisher id, fetches placements by tag
/// (an empty tag is the format's untagged placement), shows a fetched ad full screen and reports what the
/// ad does as display states ("show", "audio_starting", "audio_finished", "incentivized_result_complete",
/// "incentivized_result_incomplete", "hide", "failed") with the placement's tag to the format's listener.
/// This is the interface a real service replaces; LocalAdMediation is the sandbox on this machine.
///
/// Threading: main thread only. States are never reported inside the call that caused them: a service
/// reports them at its pump, Update(), which AdMediationFrameSystem calls at step 1 of every frame with the
/// frame's real time (registered by Activate).
class AdMediation {
  public:
    enum class Format { Incentivized, Video, Interstitial };
    /// (state, placement tag).
    using DisplayListener = std::function<void(const std::string& state, const std::string& tag)>;

    virtual ~AdMediation() = default;

    /// Starts (or starts again) the service for a publisher.
    virtual void Start(const std::string& publisherId) = 0;
    virtual bool IsStarted() const = 0;
    /// Replaces the format's listener; null removes it.
    virtual void SetDisplayListener(Format format, DisplayListener listener) = 0;
    /// Asks for an ad of the placement; it becomes available later when one is found.
    virtual void Fetch(Format format, const std::string& tag) = 0;
    /// Whether an ad of the placement is ready to show now.
    virtual bool IsAvailable(Format format, const std::string& tag) const = 0;
    /// Shows the placement's ready ad full screen; one that is not ready reports "failed".
    virtual void Show(Format format, const std::string& tag) = 0;
    /// The back key: true when the service used it (it closed an ad).
    virtual bool OnBackPressed() = 0;
    /// Opens the mediation test suite.
    virtual void ShowTestSuite() = 0;
    /// The pump: advances a playing ad by realDt seconds and reports the states that are due, in order.
    virtual void Update(float realDt) = 0;

    /// Makes `service` the active one (replacing and destroying the one before) and registers
    /// AdMediationFrameSystem with SceneManager when it is not registered yet.
    static AdMediation& Activate(std::unique_ptr<AdMediation> service);
    /// The active service, or null.
    static AdMediation* Active();
    /// Destroys the active service; states not yet reported are dropped. Safe when none is active.
    static void Shutdown();
};

}  // namespace platform
