#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace KelvUtils::KelvAudio {

// Music on one source, effects and interface sounds on another, gated by the switches of
// IKelvAudioSettings. Main thread only.
class IKelvAudio {
public:
    virtual ~IKelvAudio() = default;

    // With the music switch on: makes `track` the music clip and starts it. Otherwise nothing.
    virtual void PlayMusic(std::shared_ptr<engine::AudioClip> track) = 0;
    // Stops the music whatever the switch.
    virtual void StopMusic() = 0;
    // Holds the global listener; effects and interface sounds ignore that pause and stay audible.
    virtual void PauseMusic() = 0;
    virtual void UnpauseMusic() = 0;
    // With the effects switch on: plays "Sound/Fx/<clip>" once over what plays already; a name
    // without a clip then throws std::invalid_argument (see KelvAudio). Otherwise nothing.
    virtual void PlayFx(std::string_view clip) = 0;
    // As PlayFx, from "Sound/Ui".
    virtual void PlayUi(std::string_view clip) = 0;
    // 0..1 (values outside are clamped); a value that is not a number throws std::invalid_argument.
    virtual void SetMusicVolume(float val) = 0;
    virtual void SetFxAndUiVolume(float val) = 0;
};

} // namespace KelvUtils::KelvAudio
