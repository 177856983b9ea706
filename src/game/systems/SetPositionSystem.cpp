/*
 * Brings the track's views and gap markers in line with newly set track indices. For each position
 * event Execute places the view, marks what the tile replaces and records the tile in an index
 * that lasts for one run. Run wraps the whole batch, so the gap is worked out once after the last
 * tile. The index and the flags are valid only inside Run.
 */
#include "game/systems/SetPositionSystem.h"

#include <climits>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ecs/components/InTweenComponent.h"
#include "game/rules-model/TrackGeometry.h"

namespace ECS::Game::Systems {

void SetPositionSystem::Attach(World& world) {
    _events = &world.GetFilter<Inc<EventAddComponent<PositionComponent>>>();
    _settled = &world.GetFilter<Inc<DominoComponent, PositionComponent>,
                                Exc<EventAddComponent<PositionComponent>, DelayedDestroyComponent>>();
    _live = &world.GetFilter<Inc<DominoComponent, PositionComponent>, Exc<DelayedDestroyComponent>>();
    _player = &world.GetFilter<Inc<PlayerComponent>>();
    _root = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoesRootView>>>();
}

void SetPositionSystem::Execute(Entity entity) {
    const PositionComponent* position = entity.TryGet<PositionComponent>();
    if (!position) return;
    const int i = position->Value;
    const glm::vec3 place = RulesModel::PlaceLocalPosition(i);
    engine::Transform* root = nullptr;
    if (_root->Count() > 0)
        if (auto* rootView = _root->Get<MonoLinkComponent<Views::DominoesRootView>>(0).View) root = &rootView->GetTransform();

    // The finish is only placed: it returns before the index and the gap flag are touched, so it
    // replaces no tile and causes no recomputation by itself.
    if (const auto* finish = entity.TryGet<MonoLinkComponent<Views::FinishView>>()) {
        if (!finish->View) return;
        if (root) finish->View->GetTransform().SetParent(root, false);
        finish->View->SetPosition(place.z, place.x, i);
        return;
    }

    // Must come before this tile is indexed below: the first call of a run fills the index from
    // the settled tiles.
    RemoveSettledAt(i, entity);

    if (const auto* link = entity.TryGet<MonoLinkComponent<Views::DominoView>>(); link && link->View) {
        Views::DominoView& view = *link->View;
        // Out of the pool slot before the slot goes, keeping the local values: the visible tile
        // starts its flight from where it was seen. A tile already under the track root (a new
        // level's) starts from where it is.
        std::optional<glm::vec3> lastPosition;
        if (root && view.GetTransform().Parent() != root) {
            // Read before SetParent, which keeps the local values and so changes the world
            // position. lastPosition stays empty for a tile that did not change parent.
            lastPosition = view.DominoViewRoot ? view.DominoViewRoot->Position() : view.GetTransform().Position();
            view.GetTransform().SetParent(root, false);
        }
        // A tile flying from the pool keeps its slot (and the pool its layout) until it lands.
        if (!entity.Has<Components::InTweenComponent>()) view.RemoveFromPool();
        view.SetPosition(place.z, place.x, i, lastPosition);
        const DominoComponent domino = entity.Get<DominoComponent>();
        view.SetDots(domino.SideValueA, domino.SideValueB);
    }
    // Recorded so that a later tile of this run with the same index finds this one too.
    Index(i, entity);
    _lastTile = entity;
    _gapDirty = true;
}

// The first entity at an index takes the vector slot, later ones go to the map. For index 5 in an
// empty vector, the vector grows to 6 entries and entry 5 is set; a second entity at 5 goes to the
// map. Negative indices go straight to the map.
void SetPositionSystem::Index(int index, Entity entity) {
    if (index >= 0) {
        const auto slot = static_cast<size_t>(index);
        if (slot >= _atIndex.size()) _atIndex.resize(slot + 1, Entity::Null());
        if (_atIndex[slot] == Entity::Null()) {
            _atIndex[slot] = entity;
            return;
        }
    }
    _moreAtIndex.emplace(index, entity);
}

// Visits the vector entry and then the map entries. It does not test whether an entity is alive or
// still at the index; the callback has to.
template <class F>
void SetPositionSystem::ForEachAt(int index, F&& f) const {
    if (index >= 0 && static_cast<size_t>(index) < _atIndex.size() && _atIndex[static_cast<size_t>(index)] != Entity::Null())
        f(_atIndex[static_cast<size_t>(index)]);
    if (_moreAtIndex.empty()) return;
    const auto [from, to] = _moreAtIndex.equal_range(index);
    for (auto it = from; it != to; ++it) f(it->second);
}

void SetPositionSystem::ClearIndex() {
    _atIndex.clear();
    _moreAtIndex.clear();
}

void SetPositionSystem::Run() {
    ClearIndex();
    _indexed = false;
    _gapDirty = false;
    _lastTile = Entity::Null();
    // Also when a tile's step throws: the tiles applied before it keep a correct gap.
    struct Finish {
        // The destructor does the closing work, so it runs both after a normal return and while an
        // exception leaves Run.
        SetPositionSystem& self;
        ~Finish() {
            if (self._gapDirty) self.RecomputeGap(self._lastTile);
            self.ClearIndex();
        }
    } finish{*this};
    ReactiveSystem::Run();
}

void SetPositionSystem::RemoveSettledAt(int index, Entity except) {
    // Filled once per run and only when a tile needs it, so a run without tiles skips the pass.
    if (!_indexed) {
        _indexed = true;
        FilterLock lock(*_settled);
        const uint32_t count = _settled->Count();
        for (uint32_t k = 0; k < count; ++k) {
            const Entity e = _settled->GetEntity(k);
            if (e.IsAlive()) Index(e.Get<PositionComponent>().Value, e);
        }
    }
    ForEachAt(index, [&](const Entity other) {
        // Settled now: alive, still at this index, its own event consumed, not already going.
        if (other == except || !other.IsAlive() || other.Has<EventAddComponent<PositionComponent>>() ||
            other.Has<DelayedDestroyComponent>() || !other.Has<DominoComponent>())
            return;
        const PositionComponent* otherPosition = other.TryGet<PositionComponent>();
        // The replaced entity is only marked; the mark alone already takes it out of the settled
        // and live filters.
        if (otherPosition && otherPosition->Value == index) other.Get<DelayedDestroyComponent>() = DelayedDestroyComponent{0.0f, 0.0f};
    });
}

// With the character at 3 and empty places at 2, 5 and 9, the gap is 5: index 2 is not ahead and 9
// is farther. Index 6 then gets NextComponent and index 4 gets LastComponent.
void SetPositionSystem::RecomputeGap(Entity pending) {
    // Without a player entity the character counts as standing at 0, so an empty place at 0 is not
    // taken as the gap.
    const int p = _player->Count() > 0 ? _player->Get<PlayerComponent>(0).CurrentDominoPositionIndex : 0;
    int gap = INT_MAX;
    std::vector<Entity> settled;
    {
        FilterLock lock(*_settled);
        const uint32_t count = _settled->Count();
        settled.reserve(count);
        for (uint32_t k = 0; k < count; ++k) {
            const Entity e = _settled->GetEntity(k);
            if (e == pending || !e.IsAlive() || e.Has<DelayedDestroyComponent>()) continue;
            // Collected while the filter is locked and changed after the lock is released, as the
            // loops below add and remove components.
            settled.push_back(e);
            const int index = e.Get<PositionComponent>().Value;
            if (e.Get<DominoComponent>() == DominoComponent::Empty && index > p && index < gap) gap = index;
        }
    }
    const int g = gap == INT_MAX ? -1 : gap;
    // Old markers go from every settled tile before new ones are given, so a tile beside the
    // former gap does not keep its marker.
    for (const Entity e : settled) {
        e.Del<LastComponent>();
        e.Del<NextComponent>();
    }
    for (const Entity e : settled)
        if (e.IsAlive() && e.Get<PositionComponent>().Value == g + 1) e.Get<NextComponent>();
    // This pass uses the live filter, which still holds the pending tile. A tile just placed
    // before the gap can therefore get LastComponent at once, while NextComponent goes to settled
    // tiles only.
    FilterLock lock(*_live);
    const uint32_t count = _live->Count();
    for (uint32_t k = 0; k < count; ++k) {
        const Entity e = _live->GetEntity(k);
        if (e.IsAlive() && !e.Has<DelayedDestroyComponent>() && e.Get<PositionComponent>().Value == g - 1) e.Get<LastComponent>();
    }
}

} // namespace ECS::Game::Systems
