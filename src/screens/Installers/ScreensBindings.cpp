/*
 * Registers the game's screens with a dependency container, one group of related parts per
 * function. A view goes in through BindUiView, which is given the controller and view types, a
 * template that builds the object tree, and the canvas as parent. The templates draw on the scene
 * manager that ScenesOf fetches from the container. Where a screen's window is bound here as well,
 * that comes after its views in the same function. The other functions bind services or a view
 * made by a factory method, or build an object at once.
 */
#include "screens/Installers/ScreensBindings.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "quilvo/UiBindExtensions.h"
#include "screens/BlackScreen/BlackScreenViewController.h"
#include "screens/Common/PopUpSounds.h"
#include "screens/Common/UiClickHook.h"
#include "screens/ConsentPopUp/ConsentWindow.h"
#include "screens/Focus/FocusViewController.h"
#include "screens/GameHud/GameHoodController.h"
#include "screens/InGameMenu/InGameMenuScreenWindow.h"
#include "screens/MainMenu/MainMenuViewController.h"
#include "screens/MainMenu/MainMenuWindow.h"
#include "screens/SceneHelpers/CreativeModeView.h"
#include "screens/Pause/PauseButtonController.h"
#include "screens/Pause/PauseViewController.h"
#include "screens/Pause/PauseWindow.h"
#include "screens/Common/SelectionOutline.h"
#include "screens/Splash/SplashLoadGameScreen.h"
#include "screens/TouchPad/TouchpadViewController.h"

namespace Screens::Installers {

using engine::di::Container;

namespace {
// Resolves during the binding call itself and not when a view is first needed, so
// engine::Application has to be bound before the functions that use this run.
engine::SceneManager& ScenesOf(Container& container) { return container.Resolve<engine::Application>().Scenes(); }
} // namespace

void BindBlackScreenView(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<BlackScreen::BlackScreenViewController, BlackScreen::BlackScreenView>(
        container, BlackScreen::BlackScreenView::MakeTemplate(ScenesOf(container)), &canvas);
}

// Users ask for the interface and share the one UiClickHook of the context.
void BindUiClickHook(Container& container) {
    container.Bind<KelvUtils::KelvAudio::IUiClickHook>().To<Common::UiClickHook>().AsSingle();
}

void BindPopUpSounds(Container& container) {
    // NonLazy has the object made with the context without anyone resolving it; a lazy one would
    // miss the pop-ups that open before its first use. The layer is handed to its constructor as
    // an argument.
    container.BindInterfacesTo<Common::PopUpSounds>()
        .AsSingle()
        .WithArguments(Quilvo::Signals::EWindowLayer::Local)
        .NonLazy();
}

void BindSplashView(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<Splash::SplashScreenViewController, Splash::SplashLoadGameScreenView>(
        container, Splash::SplashLoadGameScreenView::MakeTemplate(ScenesOf(container)), &canvas);
}

void BindGameHudViews(Container& container, engine::Transform& canvas) {
    engine::SceneManager& scenes = ScenesOf(container);
    // The read-outs first: the touch pad's area is drawn over them and takes the pointer.
    Quilvo::BindUiView<GameHud::GameHoodController, GameHud::GameHoodView>(container, GameHud::GameHoodView::MakeTemplate(scenes),
                                                                           &canvas);
    Quilvo::BindUiView<TouchPad::TouchpadViewController, TouchPad::TouchpadView>(
        container, TouchPad::TouchpadView::MakeTemplate(scenes), &canvas);
}

void BindPauseScreens(Container& container, engine::Transform& canvas) {
    engine::SceneManager& scenes = ScenesOf(container);
    Quilvo::BindUiView<Pause::PauseButtonController, Pause::PauseButtonView>(container, Pause::PauseButtonView::MakeTemplate(scenes),
                                                                            &canvas);
    Quilvo::BindUiView<Pause::PauseViewController, Pause::PauseView>(container, Pause::PauseView::MakeTemplate(scenes), &canvas);
    Quilvo::BindWindow<Pause::PauseWindow>(container);
}

// Registers nothing in the container: the outline is made right here from the scene manager, which
// is why no canvas is taken.
void BindSelectionOutline(Container& container) { Common::MakeSelectionOutline(ScenesOf(container)); }

void BindInGameMenu(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<InGameMenu::InGameMenuViewController, InGameMenu::InGameMenuView>(
        container, InGameMenu::InGameMenuView::MakeTemplate(ScenesOf(container)), &canvas);
    // The window goes in through the menu's own helper, where the other screens here call
    // BindWindow directly.
    InGameMenu::BindInGameMenuWindow(container);
}

void BindQuestionPopUp(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<ConsentPopUp::ConsentPopUpViewController, ConsentPopUp::ConsentPopUpTarget>(
        container, ConsentPopUp::ConsentPopUpTarget::MakeTemplate(ScenesOf(container)), &canvas);
    Quilvo::BindWindow<ConsentPopUp::ConsentWindow>(container);
}

void BindFocusLayer(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<Focus::FocusViewController, Focus::FocusView>(container, Focus::FocusView::MakeTemplate(ScenesOf(container)),
                                                                     &canvas);
}

void BindCreativeMode(Container& container, engine::Camera& camera) {
    // A factory method takes the place of a template and canvas because this view is created in
    // the camera's scene and is given the camera itself. The camera is captured by reference and
    // read only when the container runs the method, so it must still be alive then.
    container.Bind<SceneHelpers::CreativeModeView>()
        .FromMethod([&camera](Container& c) -> SceneHelpers::CreativeModeView& {
            auto& view = SceneHelpers::CreativeModeView::Create(*camera.GetGameObject().GetScene(), &camera);
            // Create receives no container, so the view gets its dependencies through this call,
            // before it is handed out as the single instance.
            view.InjectFrom(c);
            return view;
        })
        .AsSingle()
        .NonLazy();
}

void BindMainMenu(Container& container, engine::Transform& canvas) {
    Quilvo::BindUiView<MainMenu::MainMenuViewController, MainMenu::MainMenuView>(
        container, MainMenu::MainMenuView::MakeTemplate(ScenesOf(container)), &canvas);
    Quilvo::BindWindow<MainMenu::MainMenuWindow>(container);
}

} // namespace Screens::Installers
