/*
 * Connects the menu's two buttons to their actions: Initialize subscribes to the clicks, and a
 * click then loads the game scene or quits the application.
 */
#include "screens/MainMenu/MainMenuViewController.h"

#include "engine/platform/Application.h"
#include "engine/rx/Lifetime.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/CustomUIComponentExtensions.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"

namespace Screens::MainMenu {

CustomSelectables::CustomSelectable* MainMenuViewController::DefaultSelectable() const { return View.NewGame; }

void MainMenuViewController::Initialize() {
    auto onClick = [this](CustomSelectables::CustomButton* button, std::function<void()> action) {
        // A view without this button simply gets no subscription.
        if (!button) return;
        auto clicks = Common::CustomUIComponentExtensions::OnClickAsObservable(*button);
        // The subscription is tied both to the button's object and to _subscriptions, so it ends
        // with whichever goes first. The action is captured by value because the parameter is gone
        // once this helper returns.
        _subscriptions.Add(engine::rx::AddTo(clicks->Subscribe([action](const engine::rx::Unit&) { action(); }),
                                             button->GetGameObject()));
    };
    onClick(View.NewGame, [this] { OnNewGame(); });
    onClick(View.Exit, [this] { _app.Quit(); });
}

void MainMenuViewController::OnNewGame() { _sceneLoading.LoadScene(NewGameScene); }

} // namespace Screens::MainMenu
