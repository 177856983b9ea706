/*
 * Turns the pop-up's clicks into world events, a window signal and audio settings. Initialize
 * connects the buttons and the back action to the handlers. Resume and Restart both pass through
 * Close, whose _closing flag lets one of them win per showing; OnShow clears the flag again.
 */
#include "screens/Pause/PauseViewController.h"

#include "engine/core/Log.h"
#include "engine/rx/Lifetime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ecs/components/events/RestartGameEvent.h"
#include "game/ecs/components/events/ResumeGameEvent.h"
#include "kelvutils/Audio/IKelvAudioSettings.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/customselectables/CustomButton.h"

namespace Screens::Pause {

namespace {

// The subscription remembers the listener's id and a Ref to the button, so disposing of it after
// the button has gone does nothing. It is tied both to the button's object and to the controller's
// own collection.
void OnClick(CustomSelectables::CustomButton* button, engine::rx::CompositeDisposable& subscriptions, std::function<void()> action) {
    if (!button) return;
    const int id = button->onClick().AddListener(std::move(action));
    auto subscription = engine::rx::Disposable::Create([ref = engine::Ref<CustomSelectables::CustomButton>(button), id] {
        if (auto* alive = ref.Get()) alive->onClick().RemoveListener(id);
    });
    subscriptions.Add(engine::rx::AddTo(subscription, button->GetGameObject()));
}

} // namespace

void PauseViewController::Initialize() {
    OnClick(View.Resume, _subscriptions, [this] { OnResume(); });
    OnClick(View.Restart, _subscriptions, [this] { OnRestart(); });
    OnClick(View.Music, _subscriptions, [this] { OnMusic(); });
    OnClick(View.Sounds, _subscriptions, [this] { OnSounds(); });
    View.SetBackAction([this] { OnResume(); });
}

void PauseViewController::OnShow() {
    // Close leaves the flag set, so without this reset the pop-up could not be closed at its next
    // showing.
    _closing = false;
    ShowSwitches();
    if (!View.Group) return;
    View.Group->SetAlpha(0.0f);
    engine::ui::CanvasGroup* group = View.Group;
    // An earlier fade is stopped first, so that two tweens never write the same alpha.
    _fade.Kill();
    _fade = _tweens.To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f, FadeSeconds);
    _fade.SetIgnoreTimeScale().SetLink(View.GetGameObject());
}

void PauseViewController::OnHide() {
    _fade.Kill();
    // The fade may be cut halfway, at 0.5 for instance, so full alpha is put back.
    if (View.Group) View.Group->SetAlpha(1.0f);
}

bool PauseViewController::Close() {
    if (!IsActive() || _closing) return false;
    // Set before anything is sent, so a further call during this showing returns false and sends
    // no second event.
    _closing = true;
    _world.NewEntity().Get<ECS::Game::Components::Events::ResumeGameEvent>();
    Quilvo::Signals::BackWindow(_signals, Quilvo::Signals::EWindowLayer::Local);
    return true;
}

CustomSelectables::CustomSelectable* PauseViewController::DefaultSelectable() const { return View.Resume; }

void PauseViewController::OnResume() { Close(); }

void PauseViewController::OnRestart() {
    // A press that comes after Resume has already closed the pop-up stops here and does not
    // restart the level.
    if (!Close()) return;
    engine::Log::Info("OnRestart");
    _tweens.KillAll(false);
    _world.NewEntity().Get<ECS::Game::Components::Events::RestartGameEvent>();
}

void PauseViewController::OnMusic() {
    if (!IsActive() || !_settings) return;
    _settings->SetMusicEnabled(!_settings->MusicEnabled());
    // The state is read back from the service, so the caption shows what it holds and not what was
    // asked for.
    ShowSwitches();
}

void PauseViewController::OnSounds() {
    if (!IsActive() || !_settings) return;
    _settings->SetSoundFxEnabled(!_settings->SoundFxEnabled());
    ShowSwitches();
}

void PauseViewController::ShowSwitches() {
    if (View.Music) PauseView::ShowSwitch(*View.Music, "MUSIC", !_settings || _settings->MusicEnabled());
    if (View.Sounds) PauseView::ShowSwitch(*View.Sounds, "SOUNDS", !_settings || _settings->SoundFxEnabled());
}

} // namespace Screens::Pause
