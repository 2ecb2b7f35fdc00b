/*
 * Creates the three sound instances, fetches their parameter handles and offers the setters that
 * write to them. StartAudio has to run before the setters, because it fills the handles they use.
 * Sound and music follow the stored settings, while the other switches take the caller's value.
 */
#include "game/core/EnvironmentController.hpp"
#include "game/core/EnvironmentDetail.hpp"
#include "game/models/Constants.hpp"
#include "platform/audio/AudioSystem.hpp"

// The audio mix: the music, the ambience and the master snapshot's parameters.

using EnvironmentDetail::OnOff;
using EnvironmentDetail::SettingOn;

// Each handle is fetched and given its first value before its instance starts, so nothing begins
// to play with an unset parameter. The snapshot starts last, with the loading and menu switches on
// and the ambience off.
void EnvironmentController::StartAudio() {
    musicEv = platform::AudioSystem::CreateInstance(music);
    transitionParam = musicEv.GetParameter("TRANSITION");
    SetMusicTransitionParameter(1.0f);
    musicEv.Start();

    ambienceEv = platform::AudioSystem::CreateInstance(ambience);
    rpmParam = ambienceEv.GetParameter("RPM");
    ambParam = ambienceEv.GetParameter("AMB");
    rpmParam.SetValue(0.0f);
    ambParam.SetValue(1.0f);
    ambienceEv.Start();

    masterSoundSnapshotEv = platform::AudioSystem::CreateInstance(masterSoundSnapshot);
    soundParam = masterSoundSnapshotEv.GetParameter("SOUND");
    SetSoundParameter();
    musicParam = masterSoundSnapshotEv.GetParameter("MUSIC");
    SetMusicParameter();
    pauseParam = masterSoundSnapshotEv.GetParameter("PAUSE");
    SetSoundPauseParameter(false);
    loadingParam = masterSoundSnapshotEv.GetParameter("LOADING");
    SetSoundLoadingParameter(true);
    adverstiseParam = masterSoundSnapshotEv.GetParameter("ADVERTISE");
    SetSoundAdvertiseParameter(true);
    menuParam = masterSoundSnapshotEv.GetParameter("MENU");
    SetSoundMenuParameter(true);
    ambienceParam = masterSoundSnapshotEv.GetParameter("AMBIENCE");
    SetSoundAmbienceParameter(false);
    masterSoundSnapshotEv.Start();
}

// Reads the stored setting itself, so a changed setting must be saved before this call.
void EnvironmentController::SetSoundParameter() {
    soundParam.SetValue(OnOff(SettingOn(Constants::SETTINGS_IDS_SOUND)));
}

void EnvironmentController::SetMusicParameter() {
    musicParam.SetValue(OnOff(SettingOn(Constants::SETTINGS_IDS_MUSIC)));
}

void EnvironmentController::SetSoundPauseParameter(bool on) {
    pauseParam.SetValue(OnOff(on));
}

void EnvironmentController::SetSoundLoadingParameter(bool on) {
    loadingParam.SetValue(OnOff(on));
}

// Inverted, unlike its neighbours: true writes the off value, so StartAudio leaves ADVERTISE off.
void EnvironmentController::SetSoundAdvertiseParameter(bool on) {
    adverstiseParam.SetValue(OnOff(!on));
}

void EnvironmentController::SetSoundMenuParameter(bool on) {
    menuParam.SetValue(OnOff(on));
}

void EnvironmentController::SetSoundAmbienceParameter(bool on) {
    ambienceParam.SetValue(OnOff(on));
}

// StartAudio passes 1 for the menu and StartGame passes 0.5 when a run begins.
void EnvironmentController::SetMusicTransitionParameter(float value) {
    transitionParam.SetValue(value);
}
