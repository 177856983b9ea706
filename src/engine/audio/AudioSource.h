#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <vector>

namespace engine {

class AudioDevice;

// A player of clips: one main clip (Play, Stop, Pause) and any number of overlapping one-shots.
// Volume and pause apply to all its voices. Paused while the device's listener is paused, unless
// IgnoreListenerPause. Must not outlive its device.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

    // Starts the main clip from its beginning (restarting it if it plays). Nothing without a clip.
    void Play();
    // Stops the main clip; one-shots play out.
    void Stop();
    // Holds the main clip and the one-shots where they are; UnPause goes on.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays already; `volumeScale` multiplies the volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // The main clip is playing (or paused mid-way).
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    int ActiveOneShots() const;

    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }
    void SetIgnoreListenerPause(bool ignore);
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }

private:
    friend class AudioDevice;
    struct OneShot {
        VoiceId Voice;
        float Scale;
        std::shared_ptr<AudioClip> Clip; // kept alive while it plays
    };
    bool HeldByListener() const;
    void ApplyPause();
    void Prune();

    AudioDevice& _device;
    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioClip> _playingClip;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
    float _volume = 1.0f;
    bool _loop = false;
    bool _paused = false;
    bool _ignoreListenerPause = false;
};

} // namespace engine
