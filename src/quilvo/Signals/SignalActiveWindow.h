#pragma once

namespace Quilvo::Interfaces {
class IWindow;
}

namespace Quilvo::Signals {

// Fired by a windows controller: Window was activated. The window is owned by its context.
class SignalActiveWindow {
public:
    explicit SignalActiveWindow(Interfaces::IWindow* window) : Window(window) {}
    Interfaces::IWindow* Window;
};

} // namespace Quilvo::Signals
