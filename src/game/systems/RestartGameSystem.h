#pragma once
#include "engine/di/Inject.h"
#include "engine/rx/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/ecs/components/events/RestartGameEvent.h"
#include "game/ecs/core/SceneData.h"
#include "game/systems/IInGameMenuRequests.h"
#include "game/systems/SystemsCommon.h"

namespace ECS::Game::Systems {

// Restarts the level given by the current level index: stops every tween, resets the character,
// marks the whole track (tiles, empty places, placed tiles, the finish) for destruction, starts
// the pool sequence again, asks for GameStart and a new track build (this tick). Two frames
// later GameStart is asked for again and the in-game menu opens. Pool tiles stay in the pool.
class RestartGameSystem final : public Core::ReactiveSystem<Components::Events::RestartGameEvent> {
public:
    using Inject = engine::di::Args<Core::SceneData&, engine::rx::Scheduler&, engine::tween::TweenManager&, IInGameMenuRequests*>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    RestartGameSystem(Core::SceneData& sceneData, engine::rx::Scheduler& scheduler, engine::tween::TweenManager& tweens,
                      IInGameMenuRequests* menu)
        : _sceneData(sceneData), _scheduler(scheduler), _tweens(tweens), _menu(menu) {}

    void Attach(World& world) override;

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    Core::SceneData& _sceneData;
    engine::rx::Scheduler& _scheduler;
    engine::tween::TweenManager& _tweens;
    IInGameMenuRequests* _menu;
    World* _world = nullptr;
    Filter<Inc<Components::Events::RestartGameEvent>>* _events = nullptr;
    Filter<Inc<ReinitializableComponent>>* _reinitializable = nullptr;
    Filter<Inc<PositionComponent>>* _track = nullptr;
    Filter<Inc<RuntimeDataComponent>>* _runtime = nullptr;
};

} // namespace ECS::Game::Systems
