/*
 * Builds a music source and an effects source on one device and sets them up from the description.
 * MakeTemplate packs that construction into a callable that creates the object and adds this
 * component; Awake then keeps the object across scene loads.
 */
#include "kelvutils/Audio/KelvAudioSources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace KelvUtils::KelvAudio {

KelvAudioSources::KelvAudioSources(engine::AudioDevice& device, const KelvAudioSourcesDesc& desc)
    : _musicAudioSource(std::make_unique<engine::AudioSource>(device)),
      _uiAndFxAudioSource(std::make_unique<engine::AudioSource>(device)) {
    _musicAudioSource->SetVolume(desc.MusicVolume);
    _musicAudioSource->SetLoop(desc.MusicLoop);
    _uiAndFxAudioSource->SetVolume(desc.FxVolume);
}

engine::Template<KelvAudioSources> KelvAudioSources::MakeTemplate(engine::SceneManager& scenes,
                                                                  engine::AudioDevice& device,
                                                                  KelvAudioSourcesDesc desc) {
    // Scenes and device are captured by reference and must outlive the template; the description
    // is copied.
    return [&scenes, &device, desc](engine::Transform* parent) -> KelvAudioSources& {
        engine::GameObject& object = scenes.CreateObject(parent, "KelvAudioSources");
        return object.AddComponent<KelvAudioSources>(device, desc);
    };
}

void KelvAudioSources::Awake() {
    engine::GameObject& object = GetGameObject();
    // An object that belongs to no scene is left where it is.
    if (engine::Scene* scene = object.GetScene()) scene->Manager().DontDestroyOnLoad(object);
}

} // namespace KelvUtils::KelvAudio
