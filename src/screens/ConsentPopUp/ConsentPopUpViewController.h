#pragma once
#include <functional>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Sequence.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Interfaces/ICheckWindowBack.h"
#include "screens/ConsentPopUp/ConsentPopUpTarget.h"

namespace Signals {
struct SignalQuestionChoice;
}

namespace Screens::ConsentPopUp {

// Asks the question of the latest SignalQuestionChoice and reports the answer.
//
// Each showing clears the selection, fades the pop-up in (0.2 s, then 0.3 s more under the
// input blocker) and selects "No", the default. An answer fades it out (0.2 s, blocked), then
// calls the pending callback (kept for later showings), allows back steps from then on and steps
// back on the local layer. A back step is refused until the first answer.
class ConsentPopUpViewController final : public Quilvo::Abstracts::UiController<ConsentPopUpTarget>,
                                         public engine::di::IInitializable,
                                         public engine::di::IDisposable,
                                         public Quilvo::Interfaces::ICheckWindowBack {
public:
    using Inject = engine::di::Args<ConsentPopUpTarget&, engine::di::SignalBus&>;

    ConsentPopUpViewController(ConsentPopUpTarget& view, engine::di::SignalBus& signalBus)
        : UiController(view), _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override {
        _subscriptions.Dispose();
        _sequence.Kill();
    }
    void ONNext(const Signals::SignalQuestionChoice& signal);
    void OnShow() override;
    void Confirm(bool value);
    bool HasBack() const override { return _canBack; }

    static constexpr float FadeSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.3f;

private:
    void ClearSelection();
    void SetBlocked(bool blocked);
    engine::tween::Sequence StartSequence(float alpha);

    engine::di::SignalBus& _signalBus;
    std::function<void(bool)> _onComplete;
    bool _canBack = false;
    engine::tween::Sequence _sequence;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace Screens::ConsentPopUp
