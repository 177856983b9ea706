#pragma once
#include <string>

#include "engine/di/SignalBus.h"
#include "quilvo/Signals/EWindowLayer.h"
#include "quilvo/Signals/SignalBackWindow.h"
#include "quilvo/Signals/SignalOpenWindow.h"

namespace Quilvo::Signals {

// How game code opens and closes windows: requests fired on the bus with the layer as
// identifier. Delivery is synchronous: on return the layer's controller has finished, and every
// activation, focus and close notification it caused has been delivered.

template <class TWindow>
void OpenWindow(engine::di::SignalBus& signalBus, EWindowLayer windowLayer = EWindowLayer::Local) {
    signalBus.Fire(SignalOpenWindow(WindowType::Of<TWindow>()), windowLayer);
}

inline void OpenWindow(engine::di::SignalBus& signalBus, const WindowType& type,
                       EWindowLayer windowLayer = EWindowLayer::Local) {
    signalBus.Fire(SignalOpenWindow(type), windowLayer);
}

inline void OpenWindow(engine::di::SignalBus& signalBus, std::string name,
                       EWindowLayer windowLayer = EWindowLayer::Local) {
    signalBus.Fire(SignalOpenWindow(std::move(name)), windowLayer);
}

inline void BackWindow(engine::di::SignalBus& signalBus, EWindowLayer windowLayer = EWindowLayer::Local) {
    signalBus.Fire(SignalBackWindow{}, windowLayer);
}

} // namespace Quilvo::Signals
