/*
 * Asks the game's container for the menu view afresh on each call and keeps no pointer, so the
 * answer follows the scene that is running now.
 */
#include "shell/Autoplay/InGameMenuControls.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "shell/Composition/PipPathGame.h"

namespace Runtime::Autoplay {

engine::GameObject* FindInGameMenuControl(Composition::PipPathGame& game, EMenuControl control) {
    engine::di::Container* container = game.GameContainer();
    auto* view = container ? container->TryResolve<Screens::InGameMenu::InGameMenuView>() : nullptr;
    if (!view) return nullptr;
    // Retry is the one value tested for; NextLevel takes the other branch.
    engine::ui::Button* button = control == EMenuControl::Retry ? view->RetryButton : view->NextLevelButton;
    return button ? &button->GetGameObject() : nullptr;
}

} // namespace Runtime::Autoplay
