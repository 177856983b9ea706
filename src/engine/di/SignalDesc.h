#pragma once
#include "engine/di/Id.h"

namespace engine::di {

// What a fire does when the signal has no subscriber at that moment.
enum class EMissingSubscriber {
    Default, // the bus's default (SignalBusDesc)
    Ignore,
    Warn,    // a log line naming the signal
    Throw,   // SignalError naming the signal
};

struct SignalDesc {
    Id Identifier{};
    EMissingSubscriber MissingSubscriber = EMissingSubscriber::Default;
};

struct SignalBusDesc {
    EMissingSubscriber DefaultMissingSubscriber = EMissingSubscriber::Warn;
};

} // namespace engine::di
