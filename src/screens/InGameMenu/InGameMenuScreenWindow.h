#pragma once
#include "engine/di/Container.h"
#include "screens/InGameMenu/InGameMenuViewController.h"
#include "screens/InGameMenu/InGameMenuWindow.h"

namespace Screens::InGameMenu {

// The in-game menu window with its controller: the instance a context binds as
// InGameMenuWindow (and IWindow), so the simulation's open requests for InGameMenuWindow reach it.
class InGameMenuScreenWindow final : public ::Runtime::Screens::InGameMenu::InGameMenuWindow {
protected:
    void AddControllers() override { AddController<InGameMenuViewController>(); }
};

// Binds InGameMenuScreenWindow under the contracts InGameMenuWindow and IWindow.
inline void BindInGameMenuWindow(engine::di::Container& container) {
    container.Bind<::Runtime::Screens::InGameMenu::InGameMenuWindow, Quilvo::Interfaces::IWindow>()
        .FromMethod([](engine::di::Container& c) {
            std::unique_ptr<InGameMenuScreenWindow> window = c.Instantiate<InGameMenuScreenWindow>();
            window->InjectFrom(c);
            return window;
        })
        .AsSingle();
}

} // namespace Screens::InGameMenu
