#include "shell/Installers/SceneInstallers.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "quilvo/UiBindExtensions.h"
#include "screens/GameHud/GameHudWindow.h"
#include "screens/Splash/SplashLoadGameScreen.h"
#include "screens/TouchPad/TouchpadViewController.h"
#include "shell/Initializers/GameInitializer.h"
#include "shell/Initializers/SplashLoadGameInitializer.h"

namespace Runtime::Installers {

using engine::di::Container;

namespace {

// A canvas root object in the active scene (the scene whose context is starting).
engine::Transform& CreateCanvas(Container& container, const char* name) {
    auto& app = container.Resolve<engine::Application>();
    return app.Scenes().CreateObject(nullptr, name, true).GetTransform();
}

template <class TView>
engine::Template<TView> ViewTemplate(engine::Application& app, const char* name) {
    return [&app, name](engine::Transform* parent) -> TView& {
        return app.Scenes().CreateObject(parent, name, true).template AddComponent<TView>();
    };
}

} // namespace

void SplashInstaller::InstallBindings(Container& container) {
    Quilvo::BindWindow<Screens::Splash::SplashLoadGameScreenWindow>(container);
    container.BindInterfacesAndSelfTo<Initializers::SplashLoadGameInitializer>().AsSingle();
}

void SplashUiPrefabInstaller::InstallBindings(Container& container) {
    auto& app = container.Resolve<engine::Application>();
    engine::Transform& canvas = CreateCanvas(container, "Canvas");
    Quilvo::BindUiView<Screens::Splash::SplashScreenViewController, Screens::Splash::SplashLoadGameScreenView>(
        container, ViewTemplate<Screens::Splash::SplashLoadGameScreenView>(app, "SplashLoadGameScreenView"), &canvas);
}

void MenuInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelfTo<Initializers::MenuInitializer>().AsSingle();
}

void GameInstaller::InstallBindings(Container& container) {
    Quilvo::BindWindow<Screens::GameHud::GameHudWindow>(container);
    container.BindInterfacesAndSelfTo<Initializers::GameInitializer>().AsSingle();
}

void GameUiPrefabInstaller::InstallBindings(Container& container) {
    auto& app = container.Resolve<engine::Application>();
    engine::Transform& canvas = CreateCanvas(container, "Canvas");
    Quilvo::BindUiView<Screens::TouchPad::TouchpadViewController, Screens::TouchPad::TouchpadView>(
        container, ViewTemplate<Screens::TouchPad::TouchpadView>(app, "TouchpadView"), &canvas);
}

} // namespace Runtime::Installers
