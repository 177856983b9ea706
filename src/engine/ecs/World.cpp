/*
 * Keeps entity slots, pools and filters in step as components come and go. Removal runs through
 * RemoveComponent, which updates the filters around the pool's erase; destroying an entity repeats
 * this per pool and then frees its slot. Slots freed while a filter is locked wait in a side list
 * until the last unlock.
 */
#include "engine/ecs/World.h"

namespace engine::ecs {

World::World() = default;

World::~World() = default;

Entity World::NewEntity() {
    CheckNotDestroyed();
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        ++_slots[slot].Generation; // old handles to this slot now read as dead
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        if (slot == Entity::NullIndex) throw std::length_error("World has no free entity slot");
        _slots.emplace_back();
    }
    Slot& data = _slots[slot];
    data.Alive = true;
    data.ComponentCount = 0;
    ++_aliveCount;
    return Entity(this, slot, data.Generation);
}

void World::DestroyEntity(Entity entity) {
    if (!IsAlive(entity)) return;
    DestroySlot(entity._index);
}

void World::DestroySlot(uint32_t slot) {
    Slot& data = _slots[slot];
    for (auto& pool : _pools) {
        // With 2 components, both in the first two of 40 pools, the third pass stops here.
        if (data.ComponentCount == 0) break;
        if (!pool->Has(slot)) continue;
        RemoveComponent(*pool, slot, true);
        --data.ComponentCount;
    }
    data.Alive = false;
    --_aliveCount;
    // A locked filter may still name this slot until its unlock: keep the slot out of reuse.
    if (_lockedFilters > 0) _slotsFreedWhileLocked.push_back(slot);
    else _freeSlots.push_back(slot);
}

void World::RemoveComponent(PoolBase& pool, uint32_t slot, bool destroying) {
    // Leave comes before the erase, while the slot still holds the component and so still matches.
    for (FilterBase* filter : pool._includedBy)
        if (filter->Matches(slot)) filter->Leave(slot);
    pool.Erase(slot);
    if (destroying) return;
    // Excluding filters can match only once the component is gone. A dying slot returned above, or
    // it could enter a filter just to leave it with its next component.
    for (FilterBase* filter : pool._excludedBy)
        if (filter->Matches(slot)) filter->Enter(slot);
}

void World::RegisterPool(std::unique_ptr<PoolBase> pool) {
    const uint32_t id = pool->TypeId();
    // Ids are shared by all worlds, so this one may see id 7 first: the table grows to 8 entries,
    // with null for types without a pool here.
    if (id >= _poolsById.size()) _poolsById.resize(id + 1, nullptr);
    _poolsById[id] = pool.get();
    _pools.push_back(std::move(pool));
}

void World::RegisterFilter(uint32_t id, std::unique_ptr<FilterBase> filter) {
    FilterBase& f = *filter;
    for (int i = 0; i < f._includedCount; ++i) f._included[i]->_includedBy.push_back(&f);
    for (int i = 0; i < f._excludedCount; ++i) f._excluded[i]->_excludedBy.push_back(&f);
    // Fill from the smallest included pool.
    PoolBase* smallest = f._included[0];
    // A match must be in every included pool, so one pool is enough to walk: with sizes 500 and
    // 20, only 20 slots are tested.
    for (int i = 1; i < f._includedCount; ++i)
        if (f._included[i]->Count() < smallest->Count()) smallest = f._included[i];
    for (uint32_t i = 0; i < smallest->Count(); ++i) {
        const uint32_t slot = smallest->OwnerAt(i);
        if (f.Matches(slot)) f.ApplyEnter(slot);
    }
    if (id >= _filtersById.size()) _filtersById.resize(id + 1, nullptr);
    _filtersById[id] = &f;
    _filters.push_back(std::move(filter));
}

void World::OnFilterUnlocked() {
    // Locks are counted: with two held, the first unlock leaves 1 and the slots stay parked.
    if (--_lockedFilters > 0) return;
    _freeSlots.insert(_freeSlots.end(), _slotsFreedWhileLocked.begin(), _slotsFreedWhileLocked.end());
    _slotsFreedWhileLocked.clear();
}

void World::Destroy() {
    if (_destroyed) return;
    if (_lockedFilters > 0) throw std::logic_error("World cannot be destroyed while a filter is locked");
    _destroyed = true;
    // Slots stay dead for good: no entity is created after this.
    for (Slot& slot : _slots) {
        slot.Alive = false;
        slot.ComponentCount = 0;
    }
    _aliveCount = 0;
    _filters.clear();
    _filtersById.clear();
    _pools.clear();
    _poolsById.clear();
    _freeSlots.clear();
    _slotsFreedWhileLocked.clear();
    _lockedFilters = 0;
}

} // namespace engine::ecs
