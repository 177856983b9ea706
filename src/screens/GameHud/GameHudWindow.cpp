#include "screens/GameHud/GameHudWindow.h"

#include "screens/GameHud/GameHoodController.h"
#include "screens/Pause/PauseButtonController.h"

namespace Screens::GameHud {

void GameHudWindow::AddControllers() {
    // The pause button first, so it lies over the touch pad and takes its taps.
    if (_container->TryResolve<Screens::Pause::PauseButtonController>()) AddController<Screens::Pause::PauseButtonController>();
    AddController<Screens::TouchPad::TouchpadViewController>();
    // The read-outs join when the context binds them (Screens::Installers::BindGameHud); a
    // scene with only the touch pad still has a working HUD.
    if (_container->TryResolve<GameHoodController>()) AddController<GameHoodController>();
}

} // namespace Screens::GameHud
