#pragma once

namespace Quilvo::Interfaces {
class IWindow;
}

namespace Quilvo::Signals {

// Fired by a windows controller: Window was closed by a back request. The window is owned by its context.
class SignalCloseWindow {
public:
    explicit SignalCloseWindow(Interfaces::IWindow* window) : Window(window) {}
    Interfaces::IWindow* Window;
};

} // namespace Quilvo::Signals
