/*
 * Finds the games-service and sandbox ad screens by object name, tells what they show, and builds
 * the stop that waits for a playing ad. Closing a screen takes repeated steps: CloseOpenScreen
 * makes one move and returns true while there was something to close, and the caller then ends its
 * own step. The ad stop clears such a screen first, asks for an ad when none is playing, and is
 * reached once the ad has run for a while.
 */
#include "app/ServiceTourStops.hpp"
#include "app/ScreenPoint.hpp"

#include "game/services/AdHandler.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "game/services/SandboxAdScreen.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

#include <array>
#include <optional>

namespace app {
namespace {

using Screen = platform::GamesService::Screen;

GamesServiceScreen* GamesScreen() {
    platform::GameObject* object = platform::GameObject::Find("GamesServiceScreen");
    return object != nullptr ? object->GetComponent<GamesServiceScreen>() : nullptr;
}

SandboxAdScreen* AdScreen() {
    platform::GameObject* object = platform::GameObject::Find("SandboxAdScreen");
    return object != nullptr ? object->GetComponent<SandboxAdScreen>() : nullptr;
}

// The screen point of a button on an overlay canvas, while it is there to be tapped.
std::optional<platform::Vector2> OnScreen(const platform::Button* button) {
    return ScreenPoint::Of(button);
}

}  // namespace

// The flag picks which of the two screens is meant; if the other one is open the answer is false.
bool ServiceTourStops::ScreenOpen(bool achievements) {
    const GamesServiceScreen* screen = GamesScreen();
    return screen != nullptr &&
           screen->openScreen() == (achievements ? Screen::Achievements : Screen::Leaderboard);
}

bool ServiceTourStops::CloseOpenScreen(Tour& hands) {
    GamesServiceScreen* screen = GamesScreen();
    if (screen == nullptr || !screen->openScreen()) {
        return false;
    }
    // The result is true even when the button cannot be tapped yet and the step only waits, so
    // callers hold back until the screen has really gone.
    if (const auto close = OnScreen(screen->closeButton.Get())) {
        hands.TapScreen(*close);
    } else {
        hands.Wait(0.1f);
    }
    return true;
}

namespace {

// False unless the active mediation is the local one, as the cast gives null otherwise. The ad's
// clock and the screen must agree: an ad 2 seconds in whose screen is not showing does not count.
bool AdPlayingFor(float seconds) {
    const auto* ads = dynamic_cast<const platform::LocalAdMediation*>(platform::AdMediation::Active());
    const SandboxAdScreen* screen = AdScreen();
    return ads != nullptr && ads->CurrentAd() && ads->CurrentAd()->elapsed >= seconds && screen != nullptr &&
           screen->showing();
}

}  // namespace

std::vector<Tour::Stop> ServiceTourStops::AdStops() {
    std::vector<Tour::Stop> stops;
    // The two thresholds differ on purpose of use: an ad 1.0 second in already stops new requests,
    // which test for 0 seconds, but the stop is reached only at 1.5.
    stops.push_back(
        {.name = "sandbox-ad",
         .approach =
             [](Tour& hands) {
                 if (CloseOpenScreen(hands)) {
                     return;
                 }
                 // Asks only when no ad is on show, so repeated steps do not request another over
                 // a playing one. The callback is empty because the stop goes by what is on the
                 // screen, not by the reported result.
                 if (AdHandler::isSetup && !AdPlayingFor(0.0f)) {
                     AdHandler::ShowInterstitialAd(std::nullopt, [](bool, const std::string&) {});
                 }
                 hands.Wait(0.5f);
             },
         .showing = [] { return AdPlayingFor(1.5f); },
         .limitSeconds = 10.0f,
         .chance = "it needs a handheld device (\"deviceType\": \"handheld\" in the deployment file)",
         .passed = [] { return platform::Device::deviceType() != platform::DeviceType::Handheld; }});
    return stops;
}

}  // namespace app
