#pragma once
#include "engine/audio/IAudioBackend.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Silent audio for headless runs: clips are read and checked like real ones, voices run on the
// frame clock and end after their clip's length unless looping.
class NullAudioBackend final : public IAudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    std::unique_ptr<AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return _voices.count(voice) != 0; }
    void SetDeviceSuspended(bool suspended) override { _suspended = suspended; }
    void Update(double deltaSeconds) override;

    // For tests: how many voices were ever started, the resource paths of their clips in the
    // order they started ("Sound/Fx/win"), and a voice's current state.
    int PlayCount() const { return _playCount; }
    const std::vector<std::string>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    bool IsPaused(VoiceId voice) const;
    float Volume(VoiceId voice) const;

private:
    struct Voice {
        double Remaining;
        double Length;
        float Volume;
        bool Loop;
        bool Paused = false;
    };
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
    int _playCount = 0;
    std::vector<std::string> _played;
    bool _suspended = false;
};

// Reads a WAV file's length in seconds; throws std::runtime_error naming the path on failure.
float ReadWavLength(const std::string& filePath);

} // namespace engine
