/*
 * Gives the window its controller and tells the selectable mapper, if there is one, which button
 * is the window's default.
 */
#include "screens/MainMenu/MainMenuWindow.h"

#include "quilvo/Managers/ISelectableMapper.h"
#include "screens/MainMenu/MainMenuViewController.h"

namespace Screens::MainMenu {

void MainMenuWindow::AddControllers() {
    // Comes first because the default button is obtained from the controller.
    auto& controller = AddController<MainMenuViewController>();
    if (auto* mapper = _container->TryResolve<Quilvo::Managers::ISelectableMapper>())
        mapper->Register(Name(), controller.DefaultSelectable());
}

} // namespace Screens::MainMenu
