/*
 * Runs the scene's UI setup before it asks for the HUD window and activates the touch pad last, so
 * an exception in an earlier step leaves the pad as it was.
 */
#include "shell/Initializers/GameInitializer.h"

#include "quilvo/Signals/SignalExtensions.h"
#include "screens/GameHud/GameHudWindow.h"

namespace Runtime::Initializers {

void GameInitializer::Initialize() {
    for (KelvUtils::Ui::IUiInitializable* initializable : _uiInitializables)
        if (initializable) initializable->Initialize();
    Quilvo::Signals::OpenWindow<Screens::GameHud::GameHudWindow>(_signalBus, Quilvo::Signals::EWindowLayer::Local);
    _touchpad.SetActive(true);
}

} // namespace Runtime::Initializers
