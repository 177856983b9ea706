#pragma once
#include "engine/di/Inject.h"
#include "engine/rx/Scheduler.h"
#include "game/ecs/components/track/SelectedComponent.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/PlayerView.h"

namespace ECS::Game::Systems {

// Judges each selected pool tile in stage Play against the tiles around the current gap. The
// tile always goes into the gap; a tile that continues both neighbours stays (and clears the
// tutorial flag), a wrong one sways and ends the run. Logs one line per judged placement.
class PlaceDominoSystem final : public Core::ReactiveSystem<SelectedComponent> {
public:
    using Inject = engine::di::Args<engine::rx::Scheduler&>;
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    explicit PlaceDominoSystem(engine::rx::Scheduler& scheduler) : _scheduler(scheduler) {}

    void Attach(World& world) override;

    // The fit rule: side A continues the tile before the gap and side B the tile after it; an
    // empty neighbour accepts any value. Tiles are never turned.
    static bool Matches(DominoComponent last, DominoComponent selected, DominoComponent next);

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    engine::rx::Scheduler& _scheduler;
    World* _world = nullptr;
    Filter<Inc<SelectedComponent>>* _events = nullptr;
    Filter<Inc<DominoComponent, PositionComponent, NextComponent>>* _next = nullptr;
    Filter<Inc<DominoComponent, PositionComponent, LastComponent>>* _last = nullptr;
    Filter<Inc<GameStageComponent>>* _stage = nullptr;
    Filter<Inc<GameDataComponent>>* _progress = nullptr;
};

} // namespace ECS::Game::Systems
