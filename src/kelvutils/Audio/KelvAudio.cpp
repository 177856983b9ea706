/*
 * Play calls first ask the matching switch, then act on one of two borrowed sources; effects and
 * interface sounds also fetch their clip through a cache keyed by full path. Switches are read
 * lazily from the preference store and then answered from memory. Stopping, pausing and volume
 * changes ignore the switches. Initialize has to run before a pause if effects are to stay audible
 * through it.
 */
#include "kelvutils/Audio/KelvAudio.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"
#include "kelvutils/PlayerPrefs/PlayerPrefsKeys.h"

namespace KelvUtils::KelvAudio {

using PlayerPrefs::PlayerPrefsKeys;
using PlayerPrefs::PlayerPrefsKeysExtension;

namespace {

float CheckedVolume(float val) {
    // NaN would pass a clamp unchanged and reach the mixer as garbage.
    if (std::isnan(val)) throw std::invalid_argument("[KelvAudio] Volume is not a number");
    return val;
}

} // namespace

KelvAudio::KelvAudio(PlayerPrefs::IPlayerPrefsManager& playerPrefsManager, IKelvAudioSources& kelvAudioSources,
                     engine::AudioDevice& device)
    : _playerPrefsManager(playerPrefsManager), _kelvAudioSources(kelvAudioSources), _device(device) {}

void KelvAudio::Initialize() { _kelvAudioSources.UiAndFxAudioSource().SetIgnoreListenerPause(true); }

void KelvAudio::Dispose() { _disposables.Dispose(); }

// With the switch off the track is dropped, not remembered: turning music on later needs a new
// call to be heard.
void KelvAudio::PlayMusic(std::shared_ptr<engine::AudioClip> track) {
    if (!MusicEnabled()) return;
    auto& source = _kelvAudioSources.MusicAudioSource();
    source.SetClip(std::move(track));
    source.Play();
}

void KelvAudio::StopMusic() { _kelvAudioSources.MusicAudioSource().Stop(); }

// This pauses the device's listener, not the music source, so the source's clip is left alone.
void KelvAudio::PauseMusic() { _device.SetListenerPaused(true); }

void KelvAudio::UnpauseMusic() { _device.SetListenerPaused(false); }

void KelvAudio::PlayFx(std::string_view clip) {
    // The switch is tested before the lookup, so a wrong clip name throws only while effects are
    // on.
    if (!SoundFxEnabled()) return;
    _kelvAudioSources.UiAndFxAudioSource().PlayOneShot(GetAudioClipByPathAndName(FxPath, clip));
}

void KelvAudio::PlayUi(std::string_view clip) {
    if (!SoundFxEnabled()) return;
    _kelvAudioSources.UiAndFxAudioSource().PlayOneShot(GetAudioClipByPathAndName(UiPath, clip));
}

// The check runs before the source is touched, so a rejected value leaves the old volume in place.
void KelvAudio::SetMusicVolume(float val) { _kelvAudioSources.MusicAudioSource().SetVolume(CheckedVolume(val)); }

void KelvAudio::SetFxAndUiVolume(float val) { _kelvAudioSources.UiAndFxAudioSource().SetVolume(CheckedVolume(val)); }

bool KelvAudio::MusicEnabled() { return ReadSwitch(_musicEnabled, PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::MusicOn)); }

void KelvAudio::SetMusicEnabled(bool value) {
    WriteSwitch(_musicEnabled, PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::MusicOn), value);
}

bool KelvAudio::SoundFxEnabled() {
    return ReadSwitch(_soundFxEnabled, PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::SoundFxOn));
}

void KelvAudio::SetSoundFxEnabled(bool value) {
    WriteSwitch(_soundFxEnabled, PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::SoundFxOn), value);
}

bool KelvAudio::ReadSwitch(std::optional<bool>& cached, std::string_view key) {
    // The store is asked once per switch. A later change made to the store directly, past
    // WriteSwitch, is not noticed here.
    if (!cached) cached = _playerPrefsManager.GetValue<bool>(key, true);
    return *cached;
}

void KelvAudio::WriteSwitch(std::optional<bool>& cached, std::string_view key, bool value) {
    // The store is written before the cache, so if that write throws, the cached answer stays as
    // it was.
    _playerPrefsManager.SetValue<bool>(key, value);
    cached = value;
    // The player's choice must outlive a closed window or tab, not only a clean exit.
    _playerPrefsManager.Save();
}

std::shared_ptr<engine::AudioClip> KelvAudio::GetAudioClipByPathAndName(std::string_view path, std::string_view name) {
    std::string fullPath;
    fullPath.reserve(path.size() + 1 + name.size());
    fullPath.append(path).append("/").append(name);
    // For example, "Sound/Ui" and "Click" look up "Sound/Ui/Click". The same name under "Sound/Fx"
    // is a separate entry.
    if (const auto it = _fullPathToClipMap.find(fullPath); it != _fullPathToClipMap.end()) return it->second;

    std::shared_ptr<engine::AudioClip> clip;
    // An empty name, or one that climbs out of the folder, names no clip of the folder either.
    if (!name.empty() && name.find('\\') == std::string_view::npos) {
        // A path the device rejects with invalid_argument ends in the same error as a clip not
        // found. Other exceptions pass through.
        try {
            clip = _device.TryLoadClip(fullPath);
        } catch (const std::invalid_argument&) {
        }
    }
    if (!clip)
        throw std::invalid_argument("Ui clip with name " + std::string(name) + " in path " + std::string(path) +
                                    " does not exist");
    // Only loaded clips are cached, so a name that failed is tried again on the next call.
    _fullPathToClipMap.emplace(std::move(fullPath), clip);
    return clip;
}

} // namespace KelvUtils::KelvAudio
