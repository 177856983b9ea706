#include "game/ecs/EcsInstaller.h"

#include "engine/di/Container.h"
#include "game/systems/CameraMoveSystem.h"
#include "game/systems/DestroySystem.h"
#include "game/systems/DominoFabricLastNext.h"
#include "game/systems/FillPoolSystem.h"
#include "game/systems/GameInitializeSystem.h"
#include "game/systems/GapHintSystem.h"
#include "game/systems/GameOverObserverSystem.h"
#include "game/systems/GameOverTransitionAnimationSystem.h"
#include "game/systems/GameSoundSystem.h"
#include "game/systems/GameStageSystem.h"
#include "game/systems/InitDominoSystem.h"
#include "game/systems/InitLevelSystem.h"
#include "game/systems/InitPlayerSystem.h"
#include "game/systems/PauseSystem.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/systems/PlayerMoveSystem.h"
#include "game/systems/RestartGameSystem.h"
#include "game/systems/SaveGameDataSystem.h"
#include "game/systems/SelectDominoByKeySystem.h"
#include "game/systems/SelectDominoSystem.h"
#include "game/systems/SetPositionSystem.h"
#include "game/systems/TileFlightSystem.h"
#include "game/systems/TutorialProcessorSystem.h"
#include "game/systems/UpdateUnitsColorSystem.h"

namespace ECS {

namespace {
// The container owns the world and the systems; the main loop only borrows them (it is built
// after them and disposed before them).
template <class T>
std::shared_ptr<T> Borrowed(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), object);
}
} // namespace

EcsMainLoop::EcsMainLoop(engine::ecs::World& world, std::vector<Core::IEcsUpdateSystem*> updateSystems,
                         std::vector<engine::ecs::IInitSystem*> initSystems, engine::tween::TweenManager& tweens) {
    Core::EcsMainBootstrap::UpdateSystems update;
    for (auto* system : updateSystems) update.push_back(Borrowed(system));
    Core::EcsMainBootstrap::InitSystems init;
    for (auto* system : initSystems) init.push_back(Borrowed(system));
    engine::tween::TweenManager* tweenManager = &tweens;
    _bootstrap = std::make_unique<Core::EcsMainBootstrap>(Borrowed(&world), std::move(update), std::move(init),
                                                          [tweenManager] { tweenManager->KillAll(false); });
}

void EcsInstaller::InstallBindings(engine::di::Container& container) {
    using namespace Game::Systems;
    container.Bind<engine::ecs::World>().FromInstance(std::make_shared<engine::ecs::World>()).NonLazy();
    container.Bind<Core::SceneData>().FromInstance(_sceneData);

    container.BindInterfacesAndSelfTo<GameInitializeSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<SaveGameDataSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<InitPlayerSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<DestroySystem>().AsSingle();
    container.BindInterfacesAndSelfTo<UpdateUnitsColorSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<RestartGameSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<GameOverObserverSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<InitLevelSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<InitDominoSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayerMoveSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<TileFlightSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<FillPoolSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<SelectDominoSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<SelectDominoByKeySystem>().AsSingle();
    // After the systems that take the player's choices, so that they see the whole frame of a
    // resume as paused.
    container.BindInterfacesAndSelfTo<PauseSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<PlaceDominoSystem>().AsSingle();
    // Right after the placement, so that a tapped tile starts its flight in the frame that took
    // the tap (one tick earlier, the picture lagged the tap by a frame). The walker, the pool and
    // the selection still see a placement from the next tick on, as before.
    container.BindInterfacesAndSelfTo<SetPositionSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<GapHintSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<CameraMoveSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<GameOverTransitionAnimationSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<TutorialProcessorSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<GameStageSystem>().AsSingle();
    // Presentation: last, so it hears the tick's outcome.
    container.BindInterfacesAndSelfTo<GameSoundSystem>().AsSingle();

    container.BindInterfacesTo<EcsMainLoop>().AsSingle();
    container.BindInterfacesTo<DominoFabricLastNext>().AsSingle();
}

} // namespace ECS
