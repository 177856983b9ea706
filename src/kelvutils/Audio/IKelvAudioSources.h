#pragma once

namespace engine {
class AudioSource;
}

namespace KelvUtils::KelvAudio {

// The two audio sources the service plays on; owned by the implementation, alive as long as it.
class IKelvAudioSources {
public:
    virtual ~IKelvAudioSources() = default;

    virtual engine::AudioSource& MusicAudioSource() = 0;
    virtual engine::AudioSource& UiAndFxAudioSource() = 0;
};

} // namespace KelvUtils::KelvAudio
