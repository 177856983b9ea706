#include "screens/GameHud/GameHudWindow.h"

#include "screens/GameHud/GameHoodController.h"

namespace Screens::GameHud {

void GameHudWindow::AddControllers() {
    AddController<Screens::TouchPad::TouchpadViewController>();
    // The read-outs join when the context binds them (Screens::Installers::BindGameHud); a
    // scene with only the touch pad still has a working HUD.
    if (_container->TryResolve<GameHoodController>()) AddController<GameHoodController>();
}

} // namespace Screens::GameHud
