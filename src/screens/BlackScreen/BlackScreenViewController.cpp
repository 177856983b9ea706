/*
 * Turns each SignalBlackScreen on the bus into one fade of the view. When that fade ends, a hide
 * first closes the window, and then the sender's callback runs.
 */
#include "screens/BlackScreen/BlackScreenViewController.h"

#include "quilvo/Signals/SignalExtensions.h"
#include "game/signals/SignalBlackScreen.h"

namespace Screens::BlackScreen {

void BlackScreenViewController::Initialize() {
    _subscriptions.Add(_signalBus.Subscribe<Signals::SignalBlackScreen>([this](const Signals::SignalBlackScreen& signal) {
        const bool isShow = signal.IsShow;
        // Copied out of the signal, since the fade can end long after this handler has returned.
        auto complete = signal.Complete;
        View.Show([this, isShow, complete] { OnComplete(isShow, complete); }, isShow,
                  signal.Duration == 0.0f ? DefaultDuration : signal.Duration, signal.ChangeColor);
    }));
}

void BlackScreenViewController::OnComplete(bool isShow, const std::function<void()>& complete) {
    if (!isShow) Quilvo::Signals::BackWindow(_signalBus, Quilvo::Signals::EWindowLayer::Project);
    if (complete) complete();
}

} // namespace Screens::BlackScreen
