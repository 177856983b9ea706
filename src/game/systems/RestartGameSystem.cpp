/*
 * Puts the world back to the start of the current level when a restart event arrives. Execute
 * first stops what is moving, then resets views, marks the track and drops the last outcome, and
 * only then asks for the new level. The menu follows through callbacks held by the scene's
 * disposables.
 */
#include "game/systems/RestartGameSystem.h"

#include <vector>

#include "game/ecs/components/RunOutcomeComponents.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/ecs/links/IReinitializable.h"

namespace ECS::Game::Systems {

void RestartGameSystem::Attach(World& world) {
    _world = &world;
    _events = &world.GetFilter<Inc<Components::Events::RestartGameEvent>>();
    _reinitializable = &world.GetFilter<Inc<ReinitializableComponent>>();
    _track = &world.GetFilter<Inc<PositionComponent>>();
    _runtime = &world.GetFilter<Inc<RuntimeDataComponent>>();
    world.GetFilter<Inc<GameStageComponent>>();
    world.GetFilter<Inc<GameDataComponent>>();
    world.GetFilter<Inc<Components::LossReasonComponent>>();
    world.GetFilter<Inc<Components::LevelResultComponent>>();
}

// The event's entity is not read: the reset covers the whole world, once for each event handled.
void RestartGameSystem::Execute(Entity) {
    // Tweens stop first, so none is still running on the views reset below.
    _tweens.KillAll(false);
    {
        FilterLock lock(*_reinitializable);
        const uint32_t count = _reinitializable->Count();
        for (uint32_t k = 0; k < count; ++k)
            if (_reinitializable->GetEntity(k).IsAlive())
                if (auto* view = _reinitializable->Get<ReinitializableComponent>(k).Value) view->Reinitialize();
    }
    {
        FilterLock lock(*_track);
        const uint32_t count = _track->Count();
        for (uint32_t k = 0; k < count; ++k) {
            const Entity entity = _track->GetEntity(k);
            // The track entities are only marked here, with both values zero; they still exist
            // when the new level is asked for below.
            if (entity.IsAlive()) entity.Get<DelayedDestroyComponent>() = DelayedDestroyComponent{0.0f, 0.0f};
        }
    }
    if (_runtime->Count() > 0) _runtime->Get<RuntimeDataComponent>(0).TakenFromPoolThisLevel = 0;
    // The last run's outcome goes with it.
    const auto destroyAll = [](auto& filter) {
        // Destroying an entity changes the filter, so the entities are copied before the first one
        // goes.
        std::vector<Entity> entities;
        for (uint32_t k = 0; k < filter.Count(); ++k) entities.push_back(filter.GetEntity(k));
        for (const Entity e : entities)
            if (e.IsAlive()) e.Destroy();
    };
    destroyAll(_world->GetFilter<Inc<Components::LossReasonComponent>>());
    destroyAll(_world->GetFilter<Inc<Components::LevelResultComponent>>());
    RaiseStageChange(*_world, EGameStage::GameStart);
    _world->NewEntity().Get<InitLevelEvent>();

    // The callbacks capture these pointers by value and run after Execute has returned, so what
    // they point to must still exist then.
    World* world = _world;
    IInGameMenuRequests* menu = _menu;
    engine::rx::Scheduler* scheduler = &_scheduler;
    Core::SceneData* sceneData = &_sceneData;
    // The outer callback only schedules the inner one, which gives the second frame of delay.
    _sceneData.Disposables.Add(_scheduler.NextFrame([world, menu, scheduler, sceneData] {
        sceneData->Disposables.Add(scheduler->NextFrame([world, menu] {
            RaiseStageChange(*world, EGameStage::GameStart);
            if (menu) menu->OpenInGameMenu();
        }));
    }));
}

} // namespace ECS::Game::Systems
