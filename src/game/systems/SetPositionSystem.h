#pragma once
#include "engine/di/Inject.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/FinishView.h"
#include "game/views/MarkerViews.h"

namespace ECS::Game::Systems {

// Moves each tile (or the finish) whose track index was just set onto the track, removes the
// empty place the tile fills, and recomputes the current gap: the lowest empty place ahead of
// the character among the settled entities. The tile before the gap gets LastComponent, the
// tile after it NextComponent.
class SetPositionSystem final : public Core::ReactiveSystem<EventAddComponent<PositionComponent>> {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    // Position changed, not yet applied to the view, or about to be destroyed: not settled.
    using SettledFilter =
        Filter<Inc<DominoComponent, PositionComponent>, Exc<EventAddComponent<PositionComponent>, DelayedDestroyComponent>>;
    using LiveFilter = Filter<Inc<DominoComponent, PositionComponent>, Exc<DelayedDestroyComponent>>;

    void Attach(World& world) override;

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    void RecomputeGap();

    Filter<Inc<EventAddComponent<PositionComponent>>>* _events = nullptr;
    SettledFilter* _settled = nullptr;
    LiveFilter* _live = nullptr;
    Filter<Inc<PlayerComponent>>* _player = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoesRootView>>>* _root = nullptr;
};

} // namespace ECS::Game::Systems
