#pragma once
#include <vector>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "kelvutils/Audio/Attributes/UiSound.h"

namespace KelvUtils::KelvAudio {

class IKelvAudio;
class IUiClickHook;

// Attaches the interface sounds the views declare: when the context starts, every declared
// control's click is made to call IKelvAudio::PlayUi(clip). A subscription ends when its control's
// object is destroyed, or when this is disposed with its context.
//
// Initialize throws std::invalid_argument "Ui sound attribute can be applied only to UI.Button,
// UI.Toggle, sound playable: <view type>" for a declared control that is null or not selectable
// (the sounds attached before it stay attached until disposal), and std::logic_error when views
// declare sounds but no click hook is bound.
class KelvAudioUiPlayables final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<std::vector<Attributes::IKelvUiSoundPlayable*>, IKelvAudio&, IUiClickHook*>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::IDisposable>;

    KelvAudioUiPlayables(std::vector<Attributes::IKelvUiSoundPlayable*> clipPlayables, IKelvAudio& kelvAudio,
                         IUiClickHook* clickHook);

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    // Attaches the sounds of a view made later, in a scene (its UI binding calls this when it makes
    // the view). Those subscriptions end with their controls' objects only. Fails as Initialize.
    void Attach(Attributes::IKelvUiSoundPlayable& view);

private:
    void ProcessSoundPlayable(Attributes::IKelvUiSoundPlayable& view);
    void TryProcessUiSound(const Attributes::UiSound& sound, Attributes::IKelvUiSoundPlayable& view, bool keep);

    std::vector<Attributes::IKelvUiSoundPlayable*> _soundPlayables;
    IKelvAudio& _kelvAudio;
    IUiClickHook* _clickHook;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace KelvUtils::KelvAudio
