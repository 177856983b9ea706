#pragma once
#include "engine/di/Inject.h"
#include "engine/rx/Scheduler.h"
#include "game/ecs/core/SceneData.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Runs the game-over transition once it is entered: the stage moves on to InGameOverTransition
// at once (no request), the character shows fear and the pool clears; 1.4 s later (a timer of
// SceneData) GameOver is asked for, every tile tips over and the character falls.
class GameOverTransitionAnimationSystem final : public Core::IEcsUpdateSystem {
public:
    using Inject = engine::di::Args<Core::SceneData&, engine::rx::Scheduler&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    static constexpr double GameOverDelaySeconds = 1.4;

    GameOverTransitionAnimationSystem(Core::SceneData& sceneData, engine::rx::Scheduler& scheduler)
        : _sceneData(sceneData), _scheduler(scheduler) {}

    void Attach(World& world) override;
    void Run() override;

private:
    void OnTimer();

    Core::SceneData& _sceneData;
    engine::rx::Scheduler& _scheduler;
    World* _world = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>* _player = nullptr;
    Filter<Inc<InPoolComponent>>* _pool = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoView>>>* _tileViews = nullptr;
};

} // namespace ECS::Game::Systems
