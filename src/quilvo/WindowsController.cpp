/*
 * Turns open, back and root requests into changes of a window stack, telling each affected window
 * its new state and then announcing the outcome by signal. Opening adjusts the windows below,
 * pushes the new one and activates it; going back pops the top and restores what it covered. Both
 * paths end in ActiveAndFocus, which keeps the current window name and the signals in step.
 * _window remembers the current non-pop-up base, and comparing it with the stack tells whether a
 * back step uncovered a different base. Initialize must run before any request is heard.
 */
#include "quilvo/WindowsController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/ContainerError.h"
#include "quilvo/Interfaces/INoneBack.h"
#include "quilvo/Interfaces/INoneHidden.h"
#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/Models/UiWindowState.h"
#include "quilvo/Signals/SignalActiveWindow.h"
#include "quilvo/Signals/SignalBackWindow.h"
#include "quilvo/Signals/SignalCloseWindow.h"
#include "quilvo/Signals/SignalFocusWindow.h"
#include "quilvo/Signals/SignalOpenRootWindow.h"
#include "quilvo/Signals/SignalOpenWindow.h"
#include "quilvo/WindowBase.h"

namespace Quilvo {

using Interfaces::IWindow;
using Models::UiWindowState;

namespace {
bool IsPopUp(const IWindow* window) { return dynamic_cast<const Interfaces::IPopUp*>(window) != nullptr; }
bool IsNoneHidden(const IWindow* window) { return dynamic_cast<const Interfaces::INoneHidden*>(window) != nullptr; }

const char* LayerName(Signals::EWindowLayer layer) {
    switch (layer) {
    case Signals::EWindowLayer::Local: return "Local";
    case Signals::EWindowLayer::Project: return "Project";
    case Signals::EWindowLayer::Cheat: return "Cheat";
    }
    // Reached only by a value outside the named layers; it keeps the log text valid.
    return "?";
}
} // namespace

WindowsController::WindowsController(engine::di::Container& container, engine::di::SignalBus& signalBus,
                                     std::vector<IWindow*> windows, WindowState& windowState,
                                     Signals::EWindowLayer windowLayer)
    : _container(container), _signalBus(signalBus), _windows(std::move(windows)), _windowState(windowState),
      _windowLayer(windowLayer) {}

void WindowsController::Initialize() {
    _disposables.Add(_signalBus.Subscribe<Signals::SignalOpenWindow>(
        [this](const Signals::SignalOpenWindow& signal) { OnOpen(signal); }, _windowLayer));
    _disposables.Add(_signalBus.Subscribe<Signals::SignalBackWindow>([this] { OnBack(); }, _windowLayer));
    _disposables.Add(_signalBus.Subscribe<Signals::SignalOpenRootWindow>([this] { OnOpenRootWindow(); }, _windowLayer));
}

void WindowsController::Dispose() { _disposables.Dispose(); }

// Type wins over Name when both could apply. Each failure logs and returns before Open, so the
// stack and the window states stay untouched.
void WindowsController::OnOpen(const Signals::SignalOpenWindow& signal) {
    IWindow* window = nullptr;
    if (signal.Type) {
        try {
            // Resolving may build the window on first use, so a failure in its dependencies
            // surfaces here as a ContainerError; a class with no binding gives null instead and is
            // reported separately below.
            window = signal.Type.Resolve(_container);
        } catch (const engine::di::ContainerError& error) {
            engine::Log::Error(fmt::format("[WindowsController] Cannot open window of type {} on layer {}: {}",
                                           signal.Type.Name(), LayerName(_windowLayer), error.what()));
            return;
        }
        if (!window) {
            engine::Log::Error(fmt::format("[WindowsController] Cannot find window of type {} on layer {}",
                                           signal.Type.Name(), LayerName(_windowLayer)));
            return;
        }
    } else if (signal.Name) {
        window = FindByName(*signal.Name);
        if (!window) {
            engine::Log::Error(fmt::format("[WindowsController] Cannot find window with name {} on layer {}",
                                           *signal.Name, LayerName(_windowLayer)));
            return;
        }
    } else {
        engine::Log::Error(fmt::format("[WindowsController] Open request without type or name on layer {}",
                                       LayerName(_windowLayer)));
        return;
    }
    Open(window);
}

// If two windows share a name, the first in the injected list is returned.
IWindow* WindowsController::FindByName(const std::string& name) const {
    for (IWindow* window : _windows)
        if (window->Name() == name) return window;
    return nullptr;
}

// Lowers the state of what is now covered, then pushes and shows the new window, so the old one
// loses focus before the new one gains it. On an empty stack there is nothing to lower.
void WindowsController::Open(IWindow* window) {
    const bool isPopUp = IsPopUp(window);
    if (IWindow* top = _windowsStack.Peek()) {
        const bool topIsPopUp = IsPopUp(top);
        if (topIsPopUp && !isPopUp) {
            // A normal window over a pop-up group hides the whole group, INoneHidden or not.
            const auto group = GetPreviouslyOpenedWindows();
            group.back()->SetState(UiWindowState::NotActiveNotFocus());
            // Pop-ups that GetPopupsOpened leaves out were already made inactive when another
            // pop-up covered them.
            for (IWindow* popUp : GetPopupsOpened(group)) popUp->SetState(UiWindowState::NotActiveNotFocus());
        } else if (topIsPopUp && isPopUp) {
            // Only the covered pop-up changes; the base under the group lost its focus when the
            // first pop-up opened.
            top->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus() : UiWindowState::NotActiveNotFocus());
        } else if (!topIsPopUp && isPopUp) {
            // The base stays visible under a pop-up whether or not it is INoneHidden.
            if (_window) _window->SetState(UiWindowState::IsActiveNotFocus());
        } else if (_window) {
            _window->SetState(IsNoneHidden(top) ? UiWindowState::IsActiveNotFocus() : UiWindowState::NotActiveNotFocus());
        }
    }
    _windowsStack.Push(window);
    window->SetState(UiWindowState::IsActiveAndFocus());
    ActiveAndFocus(window, isPopUp);
}

void WindowsController::ActiveAndFocus(IWindow* window, bool isPopUp) {
    // A pop-up leaves _window on the base beneath it, which OpenPreviousWindows relies on.
    if (!isPopUp) _window = window;
    _windowState.SetCurrentWindowName(window->Name());
    _signalBus.Fire(Signals::SignalActiveWindow(window), _windowLayer);
    _signalBus.Fire(Signals::SignalFocusWindow(window), _windowLayer);
}

// Both vetoes are checked before anything changes. The window is popped before its Back and the
// close signal, so listeners already see the stack without it, and the close is announced before
// the window below is activated.
void WindowsController::OnBack() {
    IWindow* top = _windowsStack.Peek();
    if (!top) return;
    if (dynamic_cast<Interfaces::INoneBack*>(top)) return;
    if (auto* base = dynamic_cast<WindowBase*>(top); base && !base->HasBack()) return;
    _windowsStack.Pop();
    top->Back();
    _signalBus.Fire(Signals::SignalCloseWindow(top), _windowLayer);
    OpenPreviousWindows();
}

// Restores the group now on top. With base A, INoneHidden pop-up P and pop-up Q, closing Q sends
// Back to P alone, because A is still the base and already visible. Closing a normal window B
// opened over A, P and Q makes A differ from _window, so A, then Q, then P go back, and Q gets the
// focus.
void WindowsController::OpenPreviousWindows() {
    if (_windowsStack.Empty()) return;
    const auto group = GetPreviouslyOpenedWindows();
    const auto popUps = GetPopupsOpened(group);
    const bool same = GetFirstWindow() == _window;
    if (popUps.empty() || !same) {
        IWindow* base = group.back();
        base->Back();
        _window = base;
        if (popUps.empty()) {
            ActiveAndFocus(base, false);
            return;
        }
    }
    // popUps is not empty here, since the empty case returned above; its last entry is the top of
    // the stack.
    IWindow* topPopUp = popUps.back();
    topPopUp->Back();
    if (!same)
        for (std::size_t i = 0; i + 1 < popUps.size(); ++i) popUps[i]->Back();
    ActiveAndFocus(topPopUp, true);
}

void WindowsController::OnOpenRootWindow() {
    while (_windowsStack.Count() > 1) {
        const std::size_t before = _windowsStack.Count();
        OnBack();
        // An unchanged count, as when the top window refuses to go back, would otherwise loop
        // forever. With four windows and a refusing second one, two are closed and two remain.
        if (_windowsStack.Count() == before) break;
    }
}

// Closes windows through OnBack, so vetoes still hold and each closing is signalled.
void WindowsController::Reset() {
    while (!_windowsStack.Empty()) {
        const std::size_t before = _windowsStack.Count();
        OnBack();
        if (_windowsStack.Count() == before) break;
    }
    // Going back from the last window leaves _window pointing at it, so it is cleared here.
    _window = nullptr;
}

// If the stack holds only pop-ups, the group ends with the lowest of them instead of a base.
std::vector<IWindow*> WindowsController::GetPreviouslyOpenedWindows() const {
    std::vector<IWindow*> group;
    for (IWindow* window : _windowsStack) {
        group.push_back(window);
        if (!IsPopUp(window)) break;
    }
    return group;
}

// From the top, pop-ups Q, R and INoneHidden P over base A give P, Q: R is skipped as hidden, and
// A ends the walk.
std::vector<IWindow*> WindowsController::GetPopupsOpened(const std::vector<IWindow*>& group) const {
    std::vector<IWindow*> walked;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (!IsPopUp(group[i])) break;
        if (i == 0 || IsNoneHidden(group[i])) walked.push_back(group[i]);
    }
    // Pushed in walking order onto a stack: enumeration gives the deepest first, the top last.
    return std::vector<IWindow*>(walked.rbegin(), walked.rend());
}

IWindow* WindowsController::GetFirstWindow() const {
    for (IWindow* window : _windowsStack)
        if (!IsPopUp(window)) return window;
    return nullptr;
}

} // namespace Quilvo
