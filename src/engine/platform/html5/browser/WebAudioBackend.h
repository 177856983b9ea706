#pragma once
#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace engine {

// Sound through the page's Web Audio context. Clips are decoded here (WavFile) into audio
// buffers; each voice is a buffer source with its own gain. Browsers start a context suspended
// until the user interacts with the page: the context is resumed by the first tap, click or key
// (inside that event, as browsers require); voices started before wait and play from then on.
// SetDeviceSuspended suspends the whole context (the page is hidden). One per page.
class WebAudioBackend final : public IAudioBackend {
public:
    // Throws std::runtime_error when the page has no Web Audio.
    WebAudioBackend();
    ~WebAudioBackend() override;

    std::string_view Name() const override { return "webaudio"; }
    std::unique_ptr<AudioClip> LoadClip(const std::string& filePath, const std::string& resourcePath) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetDeviceSuspended(bool suspended) override;
    void Update(double) override {}

private:
    VoiceId _next = 1;
};

// The Web Audio backend, or the null backend (with a logged line) when the page has none.
std::unique_ptr<IAudioBackend> CreateBrowserAudioBackend();

} // namespace engine
