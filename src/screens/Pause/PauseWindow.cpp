/*
 * Creates the pause controller first, because the default selection registered under the window's
 * name is asked of that controller.
 */
#include "screens/Pause/PauseWindow.h"

#include "quilvo/Managers/ISelectableMapper.h"
#include "screens/Pause/PauseViewController.h"

namespace Screens::Pause {

void PauseWindow::AddControllers() {
    auto& controller = AddController<PauseViewController>();
    if (auto* mapper = _container->TryResolve<Quilvo::Managers::ISelectableMapper>())
        mapper->Register(Name(), controller.DefaultSelectable());
}

} // namespace Screens::Pause
