// The scene builders: each scene is its objects and, for the scenes the game flow loads, a
// scene context object carrying the scene's installers.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ecs/EcsInstaller.h"
#include "game/ecs/core/SceneData.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/views/look/GameLook.h"
#include "quilvo/QuilvoInstaller.h"
#include "screens/Common/ScreenArt.h"
#include "screens/Common/ScreenWidgets.h"
#include "shell/Composition/PipPathGame.h"
#include "shell/Context/SceneContext.h"
#include "shell/Installers/SceneInstallers.h"
#include "shell/SceneLoading/SceneLoadingManager.h"

namespace Runtime::Composition {

using Context::SceneContext;
using Quilvo::Signals::EWindowLayer;
using Services::SceneLoading::SceneLoadingManager;

void PipPathGame::RegisterScenes() {
    engine::SceneManager& scenes = _application->Scenes();
    auto withContext = [this](engine::Scene& scene, const char* name, bool autoRun) -> SceneContext& {
        return scene.CreateGameObject(name).AddComponent<SceneContext>(*_projectContext, *_application, autoRun);
    };
    scenes.RegisterScene(SplashScene, [withContext](engine::Scene& scene) {
        // The first picture of the program: nothing opens the splash window, so the scene shows
        // its artwork by itself while the black screen fades in over it.
        engine::GameObject& art = scene.CreateUiObject("SplashArt");
        Screens::Common::MakeScreenCanvas(art, -1);
        Screens::Common::MakeBackdrop(art);
        Screens::Common::MakeLogo(art, {0.0f, -760.0f});
        SceneContext& context = withContext(scene, "SceneContext", true);
        context.AddInstaller<Installers::SplashUiPrefabInstaller>();
        context.AddInstaller<Installers::SplashInstaller>();
        context.AddInstaller<Quilvo::QuilvoInstaller>(EWindowLayer::Local);
    });
    // Covered by the black screen the whole time it is loaded.
    scenes.RegisterScene(SceneLoadingManager::LOAD_SCENE, [](engine::Scene& scene) { scene.CreateGameObject("Loading"); });
    scenes.RegisterScene(SceneLoadingManager::MENU_SCENE, [withContext](engine::Scene& scene) {
        SceneContext& context = withContext(scene, SceneLoadingManager::MENU_CONTEXT, false);
        context.AddInstaller<Installers::MenuUiPrefabInstaller>();
        context.AddInstaller<Installers::MenuInstaller>();
        context.AddInstaller<Quilvo::QuilvoInstaller>(EWindowLayer::Local);
    });
    auto gameScene = [this, withContext](engine::Scene& scene) {
        const ECS::Game::Scene::GameSceneObjects objects = ECS::Game::Scene::BuildGameScene(
            scene, *_look, _physics,
            ECS::Game::Views::ViewServices{.Tweens = &_application->Tweens(),
                                           .Scheduler = &_application->GetScheduler(),
                                           .Random = &_application->GetRandom(),
                                           .Input = &_application->GetInput()});
        _gameCamera = objects.Camera;
        SceneContext& context = withContext(scene, SceneLoadingManager::GAME_CONTEXT, false);
        _gameContext = &context;
        // The view bindings come first, so the UI controllers initialise (and observe the
        // progress the main loop publishes when it initialises) before the ECS systems.
        context.AddInstaller<Installers::GameUiPrefabInstaller>(objects.Camera);
        context.AddInstaller<Installers::GameInstaller>();
        context.AddInstaller<ECS::EcsInstaller>(*objects.SceneData);
        context.AddInstaller<Quilvo::QuilvoInstaller>(EWindowLayer::Local);
    };
    scenes.RegisterScene("Game", gameScene);
    scenes.RegisterScene("Level_0", gameScene);
}

} // namespace Runtime::Composition
