/*
 * Sets up the world's starting entities in order, with the progress first, and queues the
 * remaining steps on the scheduler. The second callback is queued from inside the first, which
 * keeps the menu one frame behind the character's link. A view that isn't found is logged and the
 * start goes on without it.
 */
#include "game/systems/GameInitializeSystem.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/rx/Lifetime.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/ecs/extensions/GameExtensions.h"
#include "game/views/DominoPoolView.h"
#include "game/views/MarkerViews.h"
#include "game/views/PlayerView.h"
#include "game/signals/SignalBindProperties.h"

namespace ECS::Game::Systems {

namespace Creation = Utils::Extensions::EcsEntityCreationExt;

void GameInitializeSystem::Init() {
    LoadProgress();
    Utils::Extensions::GameExtensions::CreateGameStage(*_world, EGameStage::GameStart);
    LinkSceneView<Views::DominoesRootView>(false);
    LinkSceneView<Views::DominoPoolView>(false);
    LinkSceneView<Views::CameraView>(false);
    // The fader is the one view also looked for among inactive objects.
    LinkSceneView<Views::FaderView>(true);
    _world->NewEntity().Get<RuntimeDataComponent>() = RuntimeDataComponent{0, 0.0f, 0};
    RaiseStageChange(*_world, EGameStage::GameStart);
    _world->NewEntity().Get<InitLevelEvent>();

    // Copied to locals so that the callbacks capture these pointers and not this system.
    World* world = _world;
    engine::rx::Scheduler* scheduler = &_scheduler;
    engine::SceneManager* scenes = &_scenes;
    IInGameMenuRequests* menu = _menu;
    Core::SceneData* sceneData = &_sceneData;
    _sceneData.Disposables.Add(_scheduler.NextFrame([world, scheduler, scenes, menu, sceneData] {
        if (auto* player = scenes->FindObjectOfType<Views::PlayerView>()) Creation::CreateMonoLinkEntity(*world, *player);
        else engine::Log::Error("[GameInitializeSystem] The scene has no PlayerView");
        // Queued whether or not the character was found, so the menu still opens without one.
        sceneData->Disposables.Add(scheduler->NextFrame([world, menu] {
            RaiseStageChange(*world, EGameStage::GameStart);
            if (menu) menu->OpenInGameMenu();
        }));
    }));
}

void GameInitializeSystem::LoadProgress() {
    // Leaves no old progress behind, since readers such as FillPoolSystem take the entry at index
    // 0. The loop ends only because a destroyed entity leaves the filter at once.
    auto& existing = _world->GetFilter<Inc<GameDataComponent>>();
    while (existing.Count() > 0) existing.GetEntity(existing.Count() - 1).Destroy();

    const auto record = _data.GetData();
    const GameDataComponent& loaded = record->GameData;
    // Sent before the start time is set, so receivers get the value part as it was loaded.
    _signals.Fire(SignalBindProperties{loaded});
    // A copy, so the new start time goes into the progress entity and not into the loaded record.
    GameDataComponent progress = loaded;
    progress.ValueGameData.CurrentLevelStartTime = std::chrono::system_clock::now();
    _world->NewEntity().Get<GameDataComponent>() = progress;
}

template <class TView>
void GameInitializeSystem::LinkSceneView(bool includeInactive) {
    if (auto* view = _scenes.FindObjectOfType<TView>(includeInactive)) Creation::CreateMonoLinkEntity(*_world, *view);
    else engine::Log::Error("[GameInitializeSystem] The scene has no view of a required kind");
}

} // namespace ECS::Game::Systems
