/*
 * Forwards audio events to a VoiceMixer under SDL's device lock, while SDL's audio thread pulls
 * samples from the same mixer through Callback. SDL holds that lock while the callback runs, so an
 * event never changes a voice in the middle of a block. Open prepares the mixer while the device
 * is still paused, and the destructor closes the device before the mixer is freed.
 */
#include "platform/audio/SdlAudioBackend.hpp"

#include <SDL.h>

#include "platform/engine/Log.hpp"

namespace platform {
namespace {

constexpr int kWantedRate = 48000;
constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz

// Runs on SDL's audio thread. SDL gives the size in bytes and the mixer wants stereo frames of 8
// bytes, so 8192 bytes become 1024 frames.
void Callback(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<VoiceMixer*>(user);
    mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

// Holds the device lock for one scope. In the getters the return value is computed before the
// destructor unlocks.
class SdlAudioBackend::DeviceLock {
  public:
    explicit DeviceLock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    std::uint32_t device_;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // SDL counts subsystem starts, so this success is paired with one SDL_QuitSubSystem, either
    // when opening fails below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: SDL audio is not available ({}); sounds are only recorded", SDL_GetError());
        return nullptr;
    }
    auto mixer = std::make_unique<VoiceMixer>(kWantedRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = Callback;
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request. SDL converts format and channels itself,
    // which is why Callback can rely on float stereo.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning("audio: no audio output device ({}); sounds are only recorded", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The callback has not run yet: the device starts paused.
    mixer->SetSampleRate(obtained.freq);
    // From here the backend owns the device, and its destructor closes it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(device, std::move(mixer)));
    // Unpausing comes last, since the callback may run at once and reads the sample rate set
    // above.
    SDL_PauseAudioDevice(device, 0);
    Log::Info("audio: playing through \"{}\" at {} Hz", SDL_GetCurrentAudioDriver(), obtained.freq);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device, std::unique_ptr<VoiceMixer> mixer)
    : device_(device), mixer_(std::move(mixer)) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing ends the callbacks. This body runs before the members are destroyed, so the callback
    // never sees a freed mixer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::InstanceStarted(const InstanceRecord& instance) {
    DeviceLock lock(device_);
    mixer_->InstanceStarted(instance);
}

void SdlAudioBackend::InstanceStopped(const InstanceRecord& instance, float fadeSeconds) {
    DeviceLock lock(device_);
    mixer_->InstanceStopped(instance, fadeSeconds);
}

void SdlAudioBackend::InstanceReleased(const InstanceRecord& instance, float playOutSeconds) {
    DeviceLock lock(device_);
    mixer_->InstanceReleased(instance, playOutSeconds);
}

void SdlAudioBackend::ParameterChanged(const InstanceRecord& instance, std::string_view parameter,
                                       float previous, float value) {
    DeviceLock lock(device_);
    mixer_->ParameterChanged(instance, parameter, previous, value);
}

void SdlAudioBackend::VolumeChanged(const InstanceRecord& instance, float previous, float volume) {
    DeviceLock lock(device_);
    mixer_->VolumeChanged(instance, previous, volume);
}

void SdlAudioBackend::OneShotPlayed(std::string_view path, Vector3 position) {
    DeviceLock lock(device_);
    mixer_->OneShotPlayed(path, position);
}

void SdlAudioBackend::MixChanged(const MasterMix& mix) {
    DeviceLock lock(device_);
    mixer_->MixChanged(mix);
}

void SdlAudioBackend::Silence() {
    DeviceLock lock(device_);
    mixer_->Silence();
}

int SdlAudioBackend::ActiveVoiceCount() const {
    DeviceLock lock(device_);
    return mixer_->ActiveVoiceCount();
}

int SdlAudioBackend::SampleRate() const {
    DeviceLock lock(device_);
    return mixer_->SampleRate();
}

}  // namespace platform
