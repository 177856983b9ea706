/*
 * Sets up the signal traffic of one window layer: the requests that drive its windows controller
 * and the notifications it sends back. Each declaration carries the layer as identifier, so the
 * same signal types can serve several layers without mixing them.
 */
#include "quilvo/UiBindExtensions.h"

#include "quilvo/Signals/SignalActiveWindow.h"
#include "quilvo/Signals/SignalBackWindow.h"
#include "quilvo/Signals/SignalCloseWindow.h"
#include "quilvo/Signals/SignalFocusWindow.h"
#include "quilvo/Signals/SignalOpenRootWindow.h"
#include "quilvo/Signals/SignalOpenWindow.h"

namespace Quilvo {

void BindUiSignals(engine::di::Container& container, Signals::EWindowLayer windowLayer) {
    using engine::di::DeclareSignal;
    using engine::di::EMissingSubscriber;
    DeclareSignal<Signals::SignalOpenWindow>(container, {.Identifier = windowLayer});
    DeclareSignal<Signals::SignalOpenRootWindow>(container, {.Identifier = windowLayer});
    DeclareSignal<Signals::SignalBackWindow>(container, {.Identifier = windowLayer});
    // The last three report what has already happened, so firing them with nobody subscribed is
    // ignored; the requests above keep the default handling of a missing subscriber.
    DeclareSignal<Signals::SignalActiveWindow>(container, {.Identifier = windowLayer, .MissingSubscriber = EMissingSubscriber::Ignore});
    DeclareSignal<Signals::SignalFocusWindow>(container, {.Identifier = windowLayer, .MissingSubscriber = EMissingSubscriber::Ignore});
    DeclareSignal<Signals::SignalCloseWindow>(container, {.Identifier = windowLayer, .MissingSubscriber = EMissingSubscriber::Ignore});
}

} // namespace Quilvo
