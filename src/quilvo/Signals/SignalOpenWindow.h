#pragma once
#include <optional>
#include <string>

#include "quilvo/Signals/WindowType.h"

namespace Quilvo::Signals {

// Asks the controller of a layer to open a window: by Type when it is set, else by Name.
class SignalOpenWindow {
public:
    explicit SignalOpenWindow(WindowType type) : Type(type) {}
    explicit SignalOpenWindow(std::string name) : Name(std::move(name)) {}

    WindowType Type;
    std::optional<std::string> Name;
};

} // namespace Quilvo::Signals
