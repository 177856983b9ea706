#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "kelvutils/Audio/IKelvAudioSources.h"

namespace engine {
class AudioDevice;
class SceneManager;
}

namespace KelvUtils::KelvAudio {

// How the template sets up the two sources.
struct KelvAudioSourcesDesc {
    float MusicVolume = 0.5f;
    bool MusicLoop = true;
    // Below full scale, so that a few effects at once over the music stay clear of clipping.
    float FxVolume = 0.8f;
};

// The scene object owning the service's two audio sources. When it awakes it moves its object to
// the scene kept across loads, so it lives for the whole run (it must be a root object then).
// The sources must not outlive the device: destroy the scenes before the device.
class KelvAudioSources final : public engine::Behaviour, public IKelvAudioSources {
public:
    KelvAudioSources(engine::AudioDevice& device, const KelvAudioSourcesDesc& desc = {});

    // The object template: a root object "KelvAudioSources" made through `scenes`.
    static engine::Template<KelvAudioSources> MakeTemplate(engine::SceneManager& scenes, engine::AudioDevice& device,
                                                           KelvAudioSourcesDesc desc = {});

    void Awake() override;

    engine::AudioSource& MusicAudioSource() override { return *_musicAudioSource; }
    engine::AudioSource& UiAndFxAudioSource() override { return *_uiAndFxAudioSource; }

private:
    std::unique_ptr<engine::AudioSource> _musicAudioSource;
    std::unique_ptr<engine::AudioSource> _uiAndFxAudioSource;
};

} // namespace KelvUtils::KelvAudio
