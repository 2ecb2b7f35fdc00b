/*
 * Mirrors the local ad service on an overlay by polling it once at the start and again each frame.
 * No ad state is kept here beyond whether one was playing at the last poll, and a click on the
 * skip button goes to the service, so the overlay closes only when a later poll finds no ad.
 */
#include "game/services/SandboxAdScreen.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

// Null when no ad service is active or the active one is not the local one; callers then act as if
// no ad were playing.
platform::LocalAdMediation* Sandbox() {
    return dynamic_cast<platform::LocalAdMediation*>(platform::AdMediation::Active());
}

}  // namespace

void SandboxAdScreen::Start() {
    if (skipButton) {
        skipClick_ = skipButton->onClick.AddListener([] {
            if (platform::LocalAdMediation* ads = Sandbox()) {
                ads->Skip();
            }
        });
    }
    Refresh();
}

void SandboxAdScreen::Update() {
    Refresh();
}

void SandboxAdScreen::Refresh() {
    const platform::LocalAdMediation* ads = Sandbox();
    const bool playing = ads != nullptr && ads->CurrentAd().has_value();
    // The overlay is switched only on a change. showing_ starts false, so the scene has to hold
    // the overlay inactive.
    if (playing != showing_ && screen) {
        screen->SetActive(playing);
    }
    showing_ = playing;
    if (!playing) {
        return;
    }
    const platform::LocalAdMediation::PlayingAd& ad = *ads->CurrentAd();
    const bool rewarded = ad.format == platform::AdMediation::Format::Incentivized;
    if (kind) {
        kind->text = rewarded                                            ? "REWARDED VIDEO"
                     : ad.format == platform::AdMediation::Format::Video ? "VIDEO"
                                                                         : "INTERSTITIAL";
    }
    if (placement) {
        placement->text = ad.tag.empty() ? "sandbox ad" : ad.tag;
    }
    const float left = std::max(0.0f, ad.duration - ad.elapsed);
    if (countdown) {
        // Rounded up, so 2.3 s into a 5 s ad shows "3", and "0" appears only once no time is left.
        countdown->text = fmt::format("{}", static_cast<int>(std::ceil(left)));
    }
    if (hint) {
        hint->text = rewarded ? "Watch to the end for your reward" : "Thanks for watching";
    }
    if (skipLabel) {
        skipLabel->text = rewarded ? "SKIP" : "CLOSE";
    }
    if (progress) {
        // An ad without a length counts as finished, which also avoids dividing by zero.
        progress->fillAmount = ad.duration > 0.0f ? std::clamp(ad.elapsed / ad.duration, 0.0f, 1.0f) : 1.0f;
    }
    if (spinner) {
        // Real time: the game is usually frozen behind an ad.
        turn_ = std::fmod(turn_ + platform::Time::unscaledDeltaTime() * 40.0f, 360.0f);
        spinner->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, -turn_);
    }
}
