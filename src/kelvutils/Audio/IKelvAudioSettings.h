#pragma once

namespace KelvUtils::KelvAudio {

// The two switches, kept in the preference store ("musicon", "soundfxon"; absent reads as on)
// across restarts. Setting a switch only gates later play calls: it neither starts nor stops what
// plays (the game scene's sound follows the music switch by itself).
class IKelvAudioSettings {
public:
    virtual ~IKelvAudioSettings() = default;

    virtual bool MusicEnabled() = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    // Effects and interface sounds together.
    virtual bool SoundFxEnabled() = 0;
    virtual void SetSoundFxEnabled(bool value) = 0;
};

} // namespace KelvUtils::KelvAudio
