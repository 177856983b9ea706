#pragma once
#include "engine/di/Inject.h"

#include <unordered_map>
#include <vector>

#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "game/views/FinishView.h"
#include "game/views/MarkerViews.h"

namespace ECS::Game::Systems {

// Moves each tile (or the finish) whose track index was just set onto the track, removes the
// empty place the tile fills, and recomputes the current gap: the lowest empty place ahead of
// the character among the settled entities. The tile before the gap gets LastComponent, the
// tile after it NextComponent.
//
// The gap is recomputed once per run, after the last tile of the run, exactly as it was when
// that tile's position was applied (the tile itself not yet settled): a level build of n tiles
// costs O(n), not one full pass per tile.
class SetPositionSystem final : public Core::ReactiveSystem<EventAddComponent<PositionComponent>> {
public:
    using Interfaces = engine::di::Interfaces<Core::IEcsUpdateSystem>;

    // Position changed, not yet applied to the view, or about to be destroyed: not settled.
    using SettledFilter =
        Filter<Inc<DominoComponent, PositionComponent>, Exc<EventAddComponent<PositionComponent>, DelayedDestroyComponent>>;
    using LiveFilter = Filter<Inc<DominoComponent, PositionComponent>, Exc<DelayedDestroyComponent>>;

    void Attach(World& world) override;
    void Run() override;

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_events; }
    void Execute(Entity entity) override;

private:
    // `pending`, the last tile handled in this run, counts as not yet settled.
    void RecomputeGap(Entity pending);
    // Every settled entity at `index` (and tiles handled earlier in this run) gets a
    // DelayedDestroyComponent: the empty place a tile fills goes.
    void RemoveSettledAt(int index, Entity except);

    Filter<Inc<EventAddComponent<PositionComponent>>>* _events = nullptr;
    SettledFilter* _settled = nullptr;
    LiveFilter* _live = nullptr;
    Filter<Inc<PlayerComponent>>* _player = nullptr;
    Filter<Inc<MonoLinkComponent<Views::DominoesRootView>>>* _root = nullptr;
    // Track index -> entities that held it when this run started or were handled in it; made on
    // the first look-up of a run and checked again at use (an entity may have left since). One
    // slot per index (a track holds one entity per place) and the rest beside it.
    void Index(int index, Entity entity);
    template <class F>
    void ForEachAt(int index, F&& f) const;
    void ClearIndex();
    std::vector<Entity> _atIndex;
    std::unordered_multimap<int, Entity> _moreAtIndex;
    bool _indexed = false;
    Entity _lastTile{};
    bool _gapDirty = false;
};

} // namespace ECS::Game::Systems
