#pragma once

namespace Quilvo::Interfaces {
class IWindow;
}

namespace Quilvo::Signals {

// Fired by a windows controller: Window received the focus. The window is owned by its context.
class SignalFocusWindow {
public:
    explicit SignalFocusWindow(Interfaces::IWindow* window) : Window(window) {}
    Interfaces::IWindow* Window;
};

} // namespace Quilvo::Signals
