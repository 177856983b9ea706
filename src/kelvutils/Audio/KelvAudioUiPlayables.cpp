/*
 * Turns declared interface sounds into click subscriptions. Initialize walks the views given at
 * construction, Attach takes a single later view, and both end in TryProcessUiSound, which
 * subscribes to the click and ties the subscription to the control's object. They differ in the
 * keep flag, which decides whether the subscription also joins the set that Dispose ends.
 */
#include "kelvutils/Audio/KelvAudioUiPlayables.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/rx/Lifetime.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "kelvutils/Audio/IUiClickHook.h"
#include "kelvutils/PlayerPrefs/TypeShortName.h"

namespace KelvUtils::KelvAudio {

KelvAudioUiPlayables::KelvAudioUiPlayables(std::vector<Attributes::IKelvUiSoundPlayable*> clipPlayables,
                                           IKelvAudio& kelvAudio, IUiClickHook* clickHook)
    : _soundPlayables(std::move(clipPlayables)), _kelvAudio(kelvAudio), _clickHook(clickHook) {}

void KelvAudioUiPlayables::Initialize() {
    for (Attributes::IKelvUiSoundPlayable* view : _soundPlayables)
        if (view) ProcessSoundPlayable(*view);
}

void KelvAudioUiPlayables::ProcessSoundPlayable(Attributes::IKelvUiSoundPlayable& view) {
    for (const Attributes::UiSound& sound : view.UiSounds()) TryProcessUiSound(sound, view, true);
}

void KelvAudioUiPlayables::Attach(Attributes::IKelvUiSoundPlayable& view) {
    // Not kept here: scenes come and go, and each control's object ends its own subscription.
    for (const Attributes::UiSound& sound : view.UiSounds()) TryProcessUiSound(sound, view, false);
}

void KelvAudioUiPlayables::TryProcessUiSound(const Attributes::UiSound& sound, Attributes::IKelvUiSoundPlayable& view,
                                             bool keep) {
    // Checked per sound, so views that declare none work without a hook.
    if (!_clickHook) throw std::logic_error("[KelvAudioUiPlayables] Interface sounds are declared but no UI click hook is bound");
    engine::rx::DisposablePtr subscription;
    if (sound.Control) {
        IKelvAudio& audio = _kelvAudio;
        // The callback holds its own clip value but refers to the audio service, which must
        // therefore outlive the subscription.
        subscription = _clickHook->SubscribeClick(*sound.Control, [&audio, clip = sound.Clip] { audio.PlayUi(clip); });
    }
    // Null here means either a null control or one the hook gave no subscription for; past this
    // check Control cannot be null.
    if (!subscription)
        throw std::invalid_argument("Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: " +
                                    PlayerPrefs::TypeShortName(typeid(view)));
    engine::rx::AddTo(subscription, sound.Control->GetGameObject());
    if (keep) _subscriptions.Add(std::move(subscription));
}

} // namespace KelvUtils::KelvAudio
