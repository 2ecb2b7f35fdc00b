/*
 * Returns the platform's process-wide state to its start by calling one static shutdown, reset or
 * clear per subsystem in a fixed sequence. It keeps no state of its own, so the order of the calls
 * is all there is to maintain.
 */
#include "platform/process/ProcessState.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/GamesService.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/services/SocialProfile.hpp"
#include "platform/text/Localisation.hpp"

namespace platform {

void ResetProcessState() {
    // Owners before what they use: the economy delivers into scenes, and scenes hold sounds, input
    // subscriptions and textures.
    Economy::Shutdown();
    GamesService::Shutdown();
    AdMediation::Shutdown();
    RatingPrompt::Shutdown();
    SocialProfile::Shutdown();
    Analytics::Shutdown();
    SceneManager::Reset();
    Input::Reset();
    AudioSystem::Reset();
    // Pooled textures go before the device closes on the next line, so they are let go while the
    // device is still open.
    RenderTexture::ClearPool();
    Graphics::Shutdown();
    Device::Reset();
    SortingLayers::Reset();
    Localisation::Clear();
    Time::Reset();
}

}  // namespace platform
