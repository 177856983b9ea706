/*
 * Plays clips through the device's backend by voice id, with 0 standing for no voice. The main
 * voice and the one-shots hold shared references to their clips until the voice is stopped or
 * pruned, so changing the source's clip does not pull samples from under a running voice. The
 * source's own pause and the listener's are separate flags, combined whenever one changes, so
 * ending one does not lift the other.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(AudioDevice& device) : _device(device) { _device.Register(this); }

AudioSource::~AudioSource() {
    auto& backend = _device.Backend();
    // Voices stop here, before the members that keep their clips alive are destroyed.
    if (_voice) backend.Stop(_voice);
    for (const auto& shot : _oneShots) backend.Stop(shot.Voice);
    _device.Unregister(this);
}

bool AudioSource::HeldByListener() const { return _device.ListenerPaused() && !_ignoreListenerPause; }

void AudioSource::ApplyPause() {
    auto& backend = _device.Backend();
    const bool hold = _paused || HeldByListener();
    if (_voice) backend.SetPaused(_voice, hold);
    for (const auto& shot : _oneShots) backend.SetPaused(shot.Voice, hold);
}

void AudioSource::Prune() {
    auto& backend = _device.Backend();
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.Voice); });
    if (_voice && !backend.IsPlaying(_voice)) {
        _voice = 0;
        _playingClip.reset();
    }
}

void AudioSource::Play() {
    if (!_clip) return;
    auto& backend = _device.Backend();
    // The old voice stops before _playingClip releases the clip it was started with.
    if (_voice) backend.Stop(_voice);
    _paused = false;
    _playingClip = _clip;
    _voice = backend.Play(*_clip, _volume, _loop);
    // The source's own pause was just cleared, but a paused listener must still hold the new
    // voice.
    ApplyPause();
}

void AudioSource::Stop() {
    if (_voice) _device.Backend().Stop(_voice);
    _voice = 0;
    _playingClip.reset();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    ApplyPause();
}

void AudioSource::UnPause() {
    _paused = false;
    ApplyPause();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    Prune();
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    const VoiceId voice = _device.Backend().Play(*clip, _volume * scale, false);
    if (!voice) return;
    // The scale is stored apart from the volume so that SetVolume can recompute the product: at
    // volume 0.5 and scale 0.5 the shot plays at 0.25, and after SetVolume(1) at 0.5.
    _oneShots.push_back({voice, scale, clip});
    if (_paused || HeldByListener()) _device.Backend().SetPaused(voice, true);
}

bool AudioSource::IsPlaying() const { return _voice != 0 && _device.Backend().IsPlaying(_voice); }

int AudioSource::ActiveOneShots() const {
    auto& backend = _device.Backend();
    return static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(),
                                          [&](const OneShot& shot) { return backend.IsPlaying(shot.Voice); }));
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    auto& backend = _device.Backend();
    if (_voice) backend.SetVolume(_voice, _volume);
    for (const auto& shot : _oneShots) backend.SetVolume(shot.Voice, _volume * shot.Scale);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    _ignoreListenerPause = ignore;
    ApplyPause();
}

} // namespace engine
