#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "kelvutils/Audio/KelvAudio.h"

namespace Game::Utils {

// Switches music and effects on at every start, whatever was stored before (a switch changed
// during the run holds until the next start). Bound in the project context after AudioInstaller.
class KelvAudioInitializer final : public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<KelvUtils::KelvAudio::KelvAudio&>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    explicit KelvAudioInitializer(KelvUtils::KelvAudio::KelvAudio& kelvAudio) : _kelvAudio(kelvAudio) {}

    void Initialize() override {
        _kelvAudio.SetMusicEnabled(true);
        _kelvAudio.SetSoundFxEnabled(true);
    }

private:
    KelvUtils::KelvAudio::KelvAudio& _kelvAudio;
};

} // namespace Game::Utils
