#pragma once
// What the scene installers call to put the game's screens into a context. Each function binds
// views made from the screens' own templates under `canvas` (a root object made a screen canvas
// with Common::MakeScreenCanvas), with their controllers and windows, one instance per context.
// The context must bind engine::Application; the signal bus and the window framework of the
// local layer come from the context's usual installers.

namespace engine {
class Camera;
class Transform;
}
namespace engine::di {
class Container;
}

namespace Screens::Installers {

// Project context: the black-screen view (a full-screen image) under the project canvas. The
// window itself is bound by the project installer.
void BindBlackScreenView(engine::di::Container& container, engine::Transform& canvas);

// Project context: the click hook that lets views declare interface sounds.
void BindUiClickHook(engine::di::Container& container);
// The "popup" sound of the pop-ups opening on the scene's local window layer.
void BindPopUpSounds(engine::di::Container& container);

// Splash scene: the splash view and its controller (the window is bound by the splash installer).
void BindSplashView(engine::di::Container& container, engine::Transform& canvas);

// Game scene, HUD: the touch pad's view and controller and the read-outs' view and controller.
// The HUD window (GameHudWindow) is bound by the game installer. Needs engine::ecs::World.
void BindGameHudViews(engine::di::Container& container, engine::Transform& canvas);

// Game scene: the HUD's pause button (its controller joins GameHudWindow) and the pause pop-up
// (PauseWindow) with its view and controller. The request that opens it (WindowPauseMenuRequests)
// is bound by the game installer. Needs engine::ecs::World and engine::tween::TweenManager; uses
// the audio service's switches when the context reaches them.
void BindPauseScreens(engine::di::Container& container, engine::Transform& canvas);

// Project context: the ring that shows the keyboard and gamepad focus on every screen.
void BindSelectionOutline(engine::di::Container& container);

// Game scene: the in-game menu's view, controller and window (InGameMenuWindow), opened by the
// simulation. Needs engine::ecs::World, ISceneLoadingManager and engine::tween::TweenManager.
void BindInGameMenu(engine::di::Container& container, engine::Transform& canvas);

// Game and menu scenes: the question pop-up (ConsentWindow), opened by
// Common::UiExtensions::OpenQuestionPopUp.
void BindQuestionPopUp(engine::di::Container& container, engine::Transform& canvas);

// Game scene: the focus layer (IFocusViewController). Needs the game camera bound under
// Common::ECameraType::GameCamera.
void BindFocusLayer(engine::di::Container& container, engine::Transform& canvas);

// The creative-mode view in the scene of `camera`, made and injected when the context starts; it
// stays only while the preference "CreativeMode" is 1.
void BindCreativeMode(engine::di::Container& container, engine::Camera& camera);

// Menu scene: the main menu's view, controller and window (MainMenuWindow). Needs
// ISceneLoadingManager.
void BindMainMenu(engine::di::Container& container, engine::Transform& canvas);

} // namespace Screens::Installers
