#pragma once
#include <functional>

#include "engine/rx/Disposable.h"

namespace engine {
class Component;
}

namespace KelvUtils::KelvAudio {

// Knows the interface toolkit's selectable controls and reports their pointer clicks; the bridge
// between declared interface sounds and the widgets. Main thread only.
class IUiClickHook {
public:
    virtual ~IUiClickHook() = default;
    // Calls `onClick` on each pointer click of `control` until the answer is disposed. Answers
    // null, subscribing nothing, when `control` is not a selectable control.
    virtual engine::rx::DisposablePtr SubscribeClick(engine::Component& control, std::function<void()> onClick) = 0;
};

} // namespace KelvUtils::KelvAudio
