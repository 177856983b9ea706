#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "kelvutils/Audio/KelvAudio.h"

namespace Game::Utils {

// Reads the two switches at start, so the player's last choice holds from the first sound on: a
// switch the player turned off stays off across restarts, and a store without the keys (a first
// start) has both on. The player changes them in the pause pop-up. Bound in the project context
// after AudioInstaller.
class KelvAudioInitializer final : public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<KelvUtils::KelvAudio::KelvAudio&>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    explicit KelvAudioInitializer(KelvUtils::KelvAudio::KelvAudio& kelvAudio) : _kelvAudio(kelvAudio) {}

    void Initialize() override {
        (void)_kelvAudio.MusicEnabled();
        (void)_kelvAudio.SoundFxEnabled();
    }

private:
    KelvUtils::KelvAudio::KelvAudio& _kelvAudio;
};

} // namespace Game::Utils
