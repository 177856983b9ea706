#pragma once
#include "kelvutils/Audio/IUiClickHook.h"

namespace Screens::Common {

// The interface sounds' bridge to the UI widgets: the engine's Button and Toggle and the window
// framework's CustomButton and CustomToggle. A button reports its clicks (pointer or submit); a
// toggle each switch of its value, which is what a click on it does. Anything else answers null.
// The subscription holds the widget through a Ref, so disposing it after the widget is gone is
// safe.
class UiClickHook final : public KelvUtils::KelvAudio::IUiClickHook {
public:
    engine::rx::DisposablePtr SubscribeClick(engine::Component& control, std::function<void()> onClick) override;
};

} // namespace Screens::Common
