#pragma once
#include "engine/audio/IAudioBackend.h"

#include <vector>

namespace engine {

struct MixerLibrary;

// SDL2_mixer on the default audio device: 32 voices mixed in the device's thread. Opening the
// device throws std::runtime_error when there is none or the mixer library cannot be loaded
// (the application then uses the null backend).
class MixerAudioBackend final : public IAudioBackend {
public:
    static constexpr int VoiceCount = 32;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl-mixer"; }
    std::unique_ptr<AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetDeviceSuspended(bool suspended) override;
    void Update(double) override {}

private:
    struct Channel {
        uint32_t Generation = 0;
        bool Paused = false;
    };
    // The channel a live voice plays on, or -1.
    int ChannelOf(VoiceId voice) const;
    void ApplyPause(int channel);

    const MixerLibrary& _mixer;
    std::vector<Channel> _channels;
    bool _suspended = false;
};

} // namespace engine
