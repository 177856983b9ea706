#pragma once
#include "engine/core/Template.h"
#include "engine/di/IInstaller.h"
#include "kelvutils/Audio/KelvAudioSources.h"

namespace KelvUtils::KelvAudio {

// Makes the audio sources object from its template and binds the audio service and the interface
// sound attacher, both single and made when the context starts. The sources reach only the
// service. Install it in the project context: it needs IPlayerPrefsManager and
// engine::AudioDevice bound there, and the sources object outlives every scene.
class AudioInstaller final : public engine::di::IInstaller {
public:
    explicit AudioInstaller(engine::Template<KelvAudioSources> kelvAudioSourcesPrefab)
        : _kelvAudioSourcesPrefab(std::move(kelvAudioSourcesPrefab)) {}

    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Template<KelvAudioSources> _kelvAudioSourcesPrefab;
};

} // namespace KelvUtils::KelvAudio
