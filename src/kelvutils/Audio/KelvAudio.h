#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "kelvutils/Audio/IKelvAudioSources.h"

namespace engine {
class AudioDevice;
}
namespace KelvUtils::PlayerPrefs {
class IPlayerPrefsManager;
}

namespace KelvUtils::KelvAudio {

// The audio service. Borrows the preference manager, the two sources and the device (the
// application's audio: clip loading and the global listener pause); all must outlive it.
//
// Clips are looked up as "<folder>/<name>" ("Sound/Fx", "Sound/Ui") in the device's resources
// and cached for the service's life. A name with no readable clip there throws
// std::invalid_argument "Ui clip with name <name> in path <folder> does not exist" (the same
// text for effects); nothing plays. The switches are read from the store on first use (absent:
// on); every set writes the switch and saves the store at once, so the choice survives
// a restart however the program ends.
class KelvAudio final : public IKelvAudio,
                        public IKelvAudioSettings,
                        public engine::di::IInitializable,
                        public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<PlayerPrefs::IPlayerPrefsManager&, IKelvAudioSources&, engine::AudioDevice&>;
    using Interfaces = engine::di::Interfaces<IKelvAudio, IKelvAudioSettings>;

    static constexpr std::string_view FxPath = "Sound/Fx";
    static constexpr std::string_view UiPath = "Sound/Ui";

    KelvAudio(PlayerPrefs::IPlayerPrefsManager& playerPrefsManager, IKelvAudioSources& kelvAudioSources,
              engine::AudioDevice& device);

    // Makes the effects source ignore the listener pause, so PauseMusic holds only the music.
    void Initialize() override;
    void Dispose() override;

    void PlayMusic(std::shared_ptr<engine::AudioClip> track) override;
    void StopMusic() override;
    void PauseMusic() override;
    void UnpauseMusic() override;
    void PlayFx(std::string_view clip) override;
    void PlayUi(std::string_view clip) override;
    void SetMusicVolume(float val) override;
    void SetFxAndUiVolume(float val) override;

    bool MusicEnabled() override;
    void SetMusicEnabled(bool value) override;
    bool SoundFxEnabled() override;
    void SetSoundFxEnabled(bool value) override;

    // Disposed with the service.
    engine::rx::CompositeDisposable& Disposables() { return _disposables; }

private:
    std::shared_ptr<engine::AudioClip> GetAudioClipByPathAndName(std::string_view path, std::string_view name);
    bool ReadSwitch(std::optional<bool>& cached, std::string_view key);
    void WriteSwitch(std::optional<bool>& cached, std::string_view key, bool value);

    PlayerPrefs::IPlayerPrefsManager& _playerPrefsManager;
    IKelvAudioSources& _kelvAudioSources;
    engine::AudioDevice& _device;
    engine::rx::CompositeDisposable _disposables;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _fullPathToClipMap;
    std::optional<bool> _musicEnabled;
    std::optional<bool> _soundFxEnabled;
};

} // namespace KelvUtils::KelvAudio
