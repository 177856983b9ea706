#pragma once
#include "engine/di/Inject.h"
#include "engine/rx/Scheduler.h"
#include "game/ecs/core/SceneData.h"
#include "game/systems/IInGameMenuRequests.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/MarkerViews.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Applies each stage change request: writes the stage, then performs the new stage's side
// effect (menu window, fader, celebration, reset of the walk). Requests are applied in filter
// order, so of two in one tick the last one's stage stays. A request for a stage outside
// GameOver..EnterGameOverTransition throws std::out_of_range after the stage was written.
class GameStageSystem final : public Core::ReactiveSystem<ChangeStageComponent> {
public:
    using Inject = engine::di::Args<Core::SceneData&, IInGameMenuRequests*, engine::rx::Scheduler*>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    // With a scheduler the character first reaches the chest (PlayerMoveSystem walks it there)
    // and dances under the sparkle CelebrateAfterSeconds after the level's completion; without
    // one at once. The menu opens at once (its result card waits for the celebration).
    GameStageSystem(Core::SceneData& sceneData, IInGameMenuRequests* menu, engine::rx::Scheduler* scheduler = nullptr)
        : _sceneData(sceneData), _menu(menu), _scheduler(scheduler) {}

    static constexpr double CelebrateAfterSeconds = 0.75;

    void Attach(World& world) override;

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    Core::SceneData& _sceneData;
    IInGameMenuRequests* _menu;
    engine::rx::Scheduler* _scheduler;
    EGameStage EcsStage() const;
    void Celebrate();
    Filter<Inc<ChangeStageComponent>>* _events = nullptr;
    Filter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>* _player = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<MonoLinkComponent<Views::FaderView>>>* _fader = nullptr;
};

} // namespace ECS::Game::Systems
