#pragma once
#include <vector>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "quilvo/Interfaces/IWindow.h"
#include "quilvo/Signals/EWindowLayer.h"


namespace Screens::Common {

// Plays the interface sound "popup" when a pop-up window (IPopUp) of one window layer opens: once
// per opening, not again when it shows once more after a window above it went back. Does
// nothing without an audio service.
class PopUpSounds final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&, KelvUtils::KelvAudio::IKelvAudio*, Quilvo::Signals::EWindowLayer>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::IDisposable>;

    static constexpr const char* Clip = "popup";

    PopUpSounds(engine::di::SignalBus& signals, KelvUtils::KelvAudio::IKelvAudio* audio, Quilvo::Signals::EWindowLayer layer)
        : _signals(signals), _audio(audio), _layer(layer) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

private:
    engine::di::SignalBus& _signals;
    KelvUtils::KelvAudio::IKelvAudio* _audio;
    Quilvo::Signals::EWindowLayer _layer;
    std::vector<const Quilvo::Interfaces::IWindow*> _open;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace Screens::Common
