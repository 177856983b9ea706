#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Interfaces/IDefaultSelectable.h"
#include "screens/Pause/PauseView.h"

namespace engine::tween {
class TweenManager;
}

namespace Screens::Pause {

// Drives the pause pop-up (the simulation opens it when it grants a pause, see PauseSystem).
// Each showing fades the pop-up in over 0.2 s of unscaled time (the game clock stands still) and
// shows the switches' state.
// - Resume, and the back keys: a ResumeGameEvent for the world, then a back step on the local
//   layer, which closes the pop-up.
// - Restart level: the same, then the in-game menu's retry ("OnRestart", every tween killed, a
//   RestartGameEvent).
// - Music and Sounds flip the audio service's switches (kept in the preference store by the
//   service; the game's sound system follows the music switch, stopping and starting the loop).
//   Without an audio service the two buttons show "ON" and do nothing.
// A button pressed while the pop-up is not shown (or twice in one frame) does nothing.
class PauseViewController final : public Quilvo::Abstracts::UiController<PauseView>,
                                  public Quilvo::Interfaces::IDefaultSelectable,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<PauseView&, engine::di::SignalBus&, engine::ecs::World&, engine::tween::TweenManager&,
                                    KelvUtils::KelvAudio::IKelvAudioSettings*>;

    PauseViewController(PauseView& view, engine::di::SignalBus& signals, engine::ecs::World& world,
                        engine::tween::TweenManager& tweens, KelvUtils::KelvAudio::IKelvAudioSettings* settings)
        : UiController(view), _signals(signals), _world(world), _tweens(tweens), _settings(settings) {}

    static constexpr float FadeSeconds = 0.2f;

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }
    void OnShow() override;
    void OnHide() override;

    // Resume.
    CustomSelectables::CustomSelectable* DefaultSelectable() const override;

    void OnResume();
    void OnRestart();
    void OnMusic();
    void OnSounds();

private:
    bool Close();
    void ShowSwitches();

    engine::di::SignalBus& _signals;
    engine::ecs::World& _world;
    engine::tween::TweenManager& _tweens;
    KelvUtils::KelvAudio::IKelvAudioSettings* _settings;
    engine::rx::CompositeDisposable _subscriptions;
    engine::tween::Tween _fade;
    bool _closing = false;
};

} // namespace Screens::Pause
