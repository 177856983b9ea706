/*
 * Binds what the splash, menu and game scenes need, with logic and views in separate installers.
 * The logic installers bind windows, initializers and the request services; the UI installers
 * create a canvas in the active scene and hand its transform to the screen binders as the parent
 * of their views. The scene must therefore already be active when a UI installer runs, or the
 * canvas lands in another scene.
 */
#include "shell/Installers/SceneInstallers.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "quilvo/UiBindExtensions.h"
#include "screens/Common/ECameraType.h"
#include "screens/Common/ScreenWidgets.h"
#include "screens/GameHud/GameHudWindow.h"
#include "screens/InGameMenu/WindowInGameMenuRequests.h"
#include "screens/Installers/ScreensBindings.h"
#include "screens/Pause/WindowPauseMenuRequests.h"
#include "screens/Splash/SplashLoadGameScreen.h"
#include "shell/Initializers/GameInitializer.h"
#include "shell/Initializers/SplashLoadGameInitializer.h"

namespace Runtime::Installers {

using engine::di::Container;

namespace {

// A root object of the scene whose context is starting (the active scene), made a screen canvas.
engine::ui::Canvas& CreateCanvas(Container& container, const char* name) {
    // The application is resolved while bindings are still being installed, so it must have been
    // bound before any UI installer runs.
    auto& app = container.Resolve<engine::Application>();
    // The null parent makes the object a root. Being part of the active scene, it goes away when
    // that scene is unloaded, unlike the project canvas, which is created in the kept scene.
    return ::Screens::Common::MakeScreenCanvas(app.Scenes().CreateObject(nullptr, name, true));
}

engine::Transform& TransformOf(engine::ui::Canvas& canvas) { return canvas.GetGameObject().GetTransform(); }

} // namespace

void SplashInstaller::InstallBindings(Container& container) {
    Quilvo::BindWindow<::Screens::Splash::SplashLoadGameScreenWindow>(container);
    container.BindInterfacesAndSelfTo<Initializers::SplashLoadGameInitializer>().AsSingle();
}

// Only the canvas's transform is passed on here; the menu and game installers also bind the canvas
// itself.
void SplashUiPrefabInstaller::InstallBindings(Container& container) {
    ::Screens::Installers::BindSplashView(container, TransformOf(CreateCanvas(container, "Canvas")));
}

void MenuInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelfTo<Initializers::MenuInitializer>().AsSingle();
}

void MenuUiPrefabInstaller::InstallBindings(Container& container) {
    engine::ui::Canvas& canvas = CreateCanvas(container, "Canvas");
    // The one canvas has two uses: classes of this scene can resolve it, and the binders below
    // take its transform as parent.
    container.Bind<engine::ui::Canvas>().FromInstance(canvas).NonLazy();
    ::Screens::Installers::BindQuestionPopUp(container, TransformOf(canvas));
    ::Screens::Installers::BindMainMenu(container, TransformOf(canvas));
    ::Screens::Installers::BindPopUpSounds(container);
}

void GameInstaller::InstallBindings(Container& container) {
    Quilvo::BindWindow<::Screens::GameHud::GameHudWindow>(container);
    // Bound under its own type as well as its interfaces, so it can be asked for either way.
    container.BindInterfacesAndSelfTo<Initializers::GameInitializer>().AsSingle();
    // What the game's systems ask of the in-game menu, as window requests on the local layer.
    container.BindInterfacesTo<::Runtime::Screens::InGameMenu::WindowInGameMenuRequests>().AsSingle();
    // Bound by interface only, so the callers depend on the request interface and not on the
    // window code.
    container.BindInterfacesTo<::Screens::Pause::WindowPauseMenuRequests>().AsSingle();
}

void GameUiPrefabInstaller::InstallBindings(Container& container) {
    engine::ui::Canvas& canvas = CreateCanvas(container, "Canvas");
    container.Bind<engine::ui::Canvas>().FromInstance(canvas).NonLazy();
    // The scene's own camera: the UI draws as an overlay, so no second camera is needed to
    // draw it.
    if (_gameCamera)
        container.Bind<engine::Camera>().WithId(::Screens::Common::ECameraType::GameCamera).FromInstance(*_gameCamera).NonLazy();
    engine::Transform& parent = TransformOf(canvas);
    ::Screens::Installers::BindInGameMenu(container, parent);
    ::Screens::Installers::BindGameHudViews(container, parent);
    ::Screens::Installers::BindPauseScreens(container, parent);
    ::Screens::Installers::BindFocusLayer(container, parent);
    // Creative mode takes the camera by reference, so without one it is left out, just like the
    // camera binding above. The other screens are bound either way.
    if (_gameCamera) ::Screens::Installers::BindCreativeMode(container, *_gameCamera);
    ::Screens::Installers::BindQuestionPopUp(container, parent);
    ::Screens::Installers::BindPopUpSounds(container);
}

} // namespace Runtime::Installers
