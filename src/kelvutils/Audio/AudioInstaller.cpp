/*
 * Instantiates the sources object before binding, because the audio service takes it as a
 * constructor argument.
 */
#include "kelvutils/Audio/AudioInstaller.h"

#include <functional>

#include "engine/audio/AudioDevice.h"
#include "engine/di/Container.h"
#include "kelvutils/Audio/IUiClickHook.h"
#include "kelvutils/Audio/KelvAudio.h"
#include "kelvutils/Audio/KelvAudioUiPlayables.h"
#include "kelvutils/PlayerPrefs/IPlayerPrefsManager.h"

namespace KelvUtils::KelvAudio {

void AudioInstaller::InstallBindings(engine::di::Container& container) {
    KelvAudioSources& sources = engine::Instantiate(_kelvAudioSourcesPrefab);
    IKelvAudioSources& sourcesContract = sources;
    // std::ref passes the existing object by reference, typed as the interface the constructor
    // asks for. The sources themselves are not bound here.
    container.BindInterfacesAndSelfTo<KelvAudio>().AsSingle().WithArguments(std::ref(sourcesContract)).NonLazy();
    container.BindInterfacesAndSelfTo<KelvAudioUiPlayables>().AsSingle().NonLazy();
}

} // namespace KelvUtils::KelvAudio
