#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A playing instance of a clip. 0 is no voice; a finished voice's id is never reused.
using VoiceId = uint64_t;

// Plays clips on voices. Two implementations: the SDL2_mixer backend and the null backend (a
// silent clock that still knows what plays and for how long).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Loads the WAV file at `filePath`; throws std::runtime_error naming the path when it is
    // missing or not a readable WAV file.
    virtual std::unique_ptr<AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) = 0;
    // Starts the clip; answers 0 when every voice is busy. `volume` 0..1.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Started and not yet finished or stopped; a paused voice still counts.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Holds every voice while the application is suspended, without changing their own pause.
    virtual void SetDeviceSuspended(bool suspended) = 0;
    // Advances the backend's clock (the null backend ends voices by it).
    virtual void Update(double deltaSeconds) = 0;
    // The program is ending: stop every voice and start closing the device without waiting for
    // it (the destructor waits). Later calls play silently. No effect by default.
    virtual void BeginClose() {}
};

} // namespace engine
