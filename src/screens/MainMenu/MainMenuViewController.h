#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "screens/MainMenu/MainMenuView.h"

namespace engine {
class Application;
}
namespace CustomSelectables {
class CustomSelectable;
}

namespace Screens::MainMenu {

// "New game" starts the transition to the scene "Game"; "Exit" quits the application through its platform.
class MainMenuViewController final : public Quilvo::Abstracts::UiController<MainMenuView>,
                                     public engine::di::IInitializable,
                                     public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<MainMenuView&, engine::di::SignalBus&, Runtime::Services::SceneLoading::ISceneLoadingManager&,
                                    engine::Application&>;

    MainMenuViewController(MainMenuView& view, engine::di::SignalBus& signalBus,
                           Runtime::Services::SceneLoading::ISceneLoadingManager& sceneLoading, engine::Application& app)
        : UiController(view), _signalBus(signalBus), _sceneLoading(sceneLoading), _app(app) {}

    // The NewGame button.
    CustomSelectables::CustomSelectable* DefaultSelectable() const;

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }
    void OnNewGame();

    static constexpr const char* NewGameScene = "Game";

private:
    // A declared dependency of the controller that none of its actions uses yet.
    [[maybe_unused]] engine::di::SignalBus& _signalBus;
    Runtime::Services::SceneLoading::ISceneLoadingManager& _sceneLoading;
    engine::Application& _app;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace Screens::MainMenu
