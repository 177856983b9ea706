#include "screens/GameHud/GameHudWindow.h"

namespace Screens::GameHud {

void GameHudWindow::AddControllers() { AddController<Screens::TouchPad::TouchpadViewController>(); }

} // namespace Screens::GameHud
