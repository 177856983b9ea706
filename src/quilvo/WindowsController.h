#pragma once
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "quilvo/Signals/EWindowLayer.h"
#include "quilvo/WindowState.h"

namespace Quilvo::Signals {
class SignalOpenWindow;
}

namespace Quilvo {

// The window stack of one layer of one context. It reacts to SignalOpenWindow, SignalBackWindow
// and SignalOpenRootWindow fired with its layer as identifier, decides which windows stay
// visible and which one has the focus, and fires SignalActiveWindow, SignalFocusWindow and
// SignalCloseWindow (same identifier) synchronously, before the request returns.
//
// Pop-ups (IPopUp) keep the window under them visible without focus; INoneHidden windows stay
// visible under a newer window; INoneBack windows, and windows whose controllers veto through
// ICheckWindowBack, ignore back requests. An open request naming no window of the context is
// logged as an error and changes nothing. The windows are borrowed from the context.
class WindowsController final : public Interfaces::IWindowsController,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<engine::di::Container&, engine::di::SignalBus&, std::vector<Interfaces::IWindow*>,
                                    WindowState&, Signals::EWindowLayer>;

    WindowsController(engine::di::Container& container, engine::di::SignalBus& signalBus,
                      std::vector<Interfaces::IWindow*> windows, WindowState& windowState,
                      Signals::EWindowLayer windowLayer);

    // Subscribes to the three requests of its layer.
    void Initialize() override;
    // Stops reacting; the stack is left as it is.
    void Dispose() override;

    const Interfaces::WindowStack& Windows() const override { return _windowsStack; }
    void Reset() override;

    // The window activated last as a non-pop-up (or re-shown as the base of a pop-up group).
    Interfaces::IWindow* BaseWindow() const { return _window; }
    Signals::EWindowLayer Layer() const { return _windowLayer; }

private:
    void OnOpen(const Signals::SignalOpenWindow& signal);
    void Open(Interfaces::IWindow* window);
    void ActiveAndFocus(Interfaces::IWindow* window, bool isPopUp);
    void OnBack();
    void OpenPreviousWindows();
    void OnOpenRootWindow();
    // The pop-ups above the highest non-pop-up, top first, then that window.
    std::vector<Interfaces::IWindow*> GetPreviouslyOpenedWindows() const;
    // The top pop-up of the group and the INoneHidden pop-ups under it; deepest first.
    std::vector<Interfaces::IWindow*> GetPopupsOpened(const std::vector<Interfaces::IWindow*>& group) const;
    Interfaces::IWindow* GetFirstWindow() const;
    Interfaces::IWindow* FindByName(const std::string& name) const;

    engine::di::Container& _container;
    engine::di::SignalBus& _signalBus;
    std::vector<Interfaces::IWindow*> _windows;
    WindowState& _windowState;
    Signals::EWindowLayer _windowLayer;
    Interfaces::WindowStack _windowsStack;
    engine::rx::CompositeDisposable _disposables;
    Interfaces::IWindow* _window = nullptr;
};

} // namespace Quilvo
