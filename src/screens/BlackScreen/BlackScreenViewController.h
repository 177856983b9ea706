#pragma once
#include <functional>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/BlackScreen/BlackScreenView.h"

namespace Screens::BlackScreen {

// Drives the black screen from SignalBlackScreen for the life of the project context: each
// signal fades the view (over 0.2 s when the signal's duration is 0); a finished fade-out steps
// back on the project window layer, closing the black-screen window; then the signal's own
// callback runs.
class BlackScreenViewController final : public Quilvo::Abstracts::UiController<BlackScreenView>,
                                        public engine::di::IInitializable,
                                        public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<BlackScreenView&, engine::di::SignalBus&>;
    static constexpr float DefaultDuration = 0.2f;

    BlackScreenViewController(BlackScreenView& view, engine::di::SignalBus& signalBus)
        : UiController(view), _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }
    void OnComplete(bool isShow, const std::function<void()>& complete);

private:
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace Screens::BlackScreen
