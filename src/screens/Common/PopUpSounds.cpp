/*
 * Listens to the window signals of one layer and keeps a list of the pop-ups now open, which tells
 * a first showing from a repeated one. Activation adds the window and plays the clip; closing
 * removes it, so its next opening sounds again.
 */
#include "screens/Common/PopUpSounds.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "kelvutils/Audio/IKelvAudio.h"
#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/Signals/SignalActiveWindow.h"
#include "quilvo/Signals/SignalCloseWindow.h"

namespace Screens::Common {

void PopUpSounds::Initialize() {
    _subscriptions.Add(_signals.Subscribe<Quilvo::Signals::SignalActiveWindow>(
        [this](const Quilvo::Signals::SignalActiveWindow& signal) {
            const Quilvo::Interfaces::IWindow* window = signal.Window;
            if (!window || !dynamic_cast<const Quilvo::Interfaces::IPopUp*>(window)) return;
            if (std::find(_open.begin(), _open.end(), window) != _open.end()) return;
            // These pointers are only compared, never followed.
            _open.push_back(window);
            if (_audio) _audio->PlayUi(Clip);
        },
        _layer));
    _subscriptions.Add(_signals.Subscribe<Quilvo::Signals::SignalCloseWindow>(
        [this](const Quilvo::Signals::SignalCloseWindow& signal) { std::erase(_open, signal.Window); }, _layer));
}

} // namespace Screens::Common
