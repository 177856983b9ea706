#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/TypeId.h"

namespace engine::ecs {

// The entity-component-system world: entity slots, one pool per component type, and the live
// filters. Main thread only; not copyable.
//
// A new entity is empty and lives until it is destroyed or loses its last component. Filters are
// owned by the world and live as long as it; asking twice for the same filter type answers the
// same object. Destroy frees everything at once; afterwards every handle reads as dead and every
// mutation throws std::logic_error.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Entity NewEntity();
    bool IsAlive(Entity entity) const {
        return entity._world == this && entity._index < _slots.size() && _slots[entity._index].Alive &&
               _slots[entity._index].Generation == entity._generation;
    }
    void DestroyEntity(Entity entity);

    template <class T> T& Get(Entity entity);
    template <class T> T* TryGet(Entity entity);
    template <class T> bool Has(Entity entity) const;
    template <class T> void Del(Entity entity);
    // Removes T from every entity that holds it (entities left empty are destroyed).
    template <class T> void RemoveAll();

    template <class IncT, class ExcT = Exc<>> Filter<IncT, ExcT>& GetFilter();
    template <class T> Pool<T>& GetPool();

    // Number of live entities.
    uint32_t EntityCount() const { return _aliveCount; }
    // Number of components the entity holds (0 for a dead handle).
    uint32_t ComponentCount(Entity entity) const { return IsAlive(entity) ? _slots[entity._index].ComponentCount : 0; }

    // Throws std::logic_error while a filter is locked (the lock holder would outlive the filter).
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class FilterBase;
    struct Slot {
        uint32_t Generation = 0;
        uint32_t ComponentCount = 0;
        bool Alive = false;
    };

    void CheckUsable(Entity entity) const {
        if (!IsAlive(entity)) throw std::invalid_argument("Entity is not alive");
    }
    void CheckNotDestroyed() const {
        if (_destroyed) throw std::logic_error("World is destroyed");
    }
    template <class T> Pool<T>* FindPool() const {
        const uint32_t id = detail::ComponentTypeId<T>();
        return id < _poolsById.size() ? static_cast<Pool<T>*>(_poolsById[id]) : nullptr;
    }
    void RegisterPool(std::unique_ptr<PoolBase> pool);
    void RegisterFilter(uint32_t id, std::unique_ptr<FilterBase> filter);
    // Removes the component of `pool` from a slot that holds it, keeping filters in step. While
    // the slot is being destroyed no filter is entered.
    void RemoveComponent(PoolBase& pool, uint32_t slot, bool destroying);
    void DestroySlot(uint32_t slot);
    void BeforeAdd(PoolBase& pool, uint32_t slot) {
        for (FilterBase* filter : pool._excludedBy)
            if (filter->Matches(slot)) filter->Leave(slot);
    }
    void AfterAdd(PoolBase& pool, uint32_t slot) {
        for (FilterBase* filter : pool._includedBy)
            if (filter->Matches(slot)) filter->Enter(slot);
    }
    template <class T> Pool<T>& CreatePool();
    void OnFilterLocked() { ++_lockedFilters; }
    void OnFilterUnlocked();

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint32_t> _slotsFreedWhileLocked;
    std::vector<std::unique_ptr<PoolBase>> _pools; // creation order
    std::vector<PoolBase*> _poolsById;
    std::vector<std::unique_ptr<FilterBase>> _filters;
    std::vector<FilterBase*> _filtersById;
    uint32_t _aliveCount = 0;
    int _lockedFilters = 0;
    bool _destroyed = false;
};

template <class T>
Pool<T>& World::GetPool() {
    if (Pool<T>* pool = FindPool<T>()) [[likely]]
        return *pool;
    return CreatePool<T>();
}

template <class T>
[[gnu::noinline]] Pool<T>& World::CreatePool() {
    CheckNotDestroyed();
    auto pool = std::make_unique<Pool<T>>(detail::ComponentTypeId<T>());
    Pool<T>& result = *pool;
    RegisterPool(std::move(pool));
    return result;
}

template <class T>
T& World::Get(Entity entity) {
    CheckUsable(entity);
    Pool<T>& pool = GetPool<T>();
    const uint32_t slot = entity._index;
    if (pool.Has(slot)) return pool.Value(slot);
    BeforeAdd(pool, slot);
    T& value = pool.Add(slot);
    ++_slots[slot].ComponentCount;
    AfterAdd(pool, slot);
    return value;
}

template <class T>
T* World::TryGet(Entity entity) {
    if (!IsAlive(entity)) return nullptr;
    Pool<T>* pool = FindPool<T>();
    return pool && pool->Has(entity._index) ? &pool->Value(entity._index) : nullptr;
}

template <class T>
bool World::Has(Entity entity) const {
    if (!IsAlive(entity)) return false;
    const Pool<T>* pool = FindPool<T>();
    return pool && pool->Has(entity._index);
}

template <class T>
void World::Del(Entity entity) {
    if (!IsAlive(entity)) return;
    Pool<T>* pool = FindPool<T>();
    if (!pool || !pool->Has(entity._index)) return;
    RemoveComponent(*pool, entity._index, false);
    if (--_slots[entity._index].ComponentCount == 0) DestroySlot(entity._index);
}

template <class T>
void World::RemoveAll() {
    Pool<T>* pool = FindPool<T>();
    if (!pool) return;
    while (pool->Count() > 0) {
        const uint32_t slot = pool->OwnerAt(pool->Count() - 1);
        RemoveComponent(*pool, slot, false);
        if (--_slots[slot].ComponentCount == 0) DestroySlot(slot);
    }
}

template <class IncT, class ExcT>
Filter<IncT, ExcT>& World::GetFilter() {
    using FilterT = Filter<IncT, ExcT>;
    const uint32_t id = detail::FilterTypeId<FilterT>();
    if (id < _filtersById.size() && _filtersById[id]) return *static_cast<FilterT*>(_filtersById[id]);
    CheckNotDestroyed();
    FilterT* filter = [&]<class... I, class... E>(Inc<I...>*, Exc<E...>*) {
        return new FilterT(*this, GetPool<I>()..., GetPool<E>()...);
    }(static_cast<IncT*>(nullptr), static_cast<ExcT*>(nullptr));
    RegisterFilter(id, std::unique_ptr<FilterBase>(filter));
    return *filter;
}

inline Entity FilterBase::GetEntity(uint32_t i) const {
    const uint32_t slot = CheckedSlot(i);
    return Entity(_world, slot, _world->_slots[slot].Generation);
}

inline bool Entity::IsAlive() const { return _world && _world->IsAlive(*this); }
template <class T> T& Entity::Get() const {
    if (!_world) throw std::invalid_argument("Entity is not alive");
    return _world->Get<T>(*this);
}
template <class T> T* Entity::TryGet() const { return _world ? _world->TryGet<T>(*this) : nullptr; }
template <class T> bool Entity::Has() const { return _world && _world->Has<T>(*this); }
template <class T> void Entity::Del() const {
    if (_world) _world->Del<T>(*this);
}
inline void Entity::Destroy() const {
    if (_world) _world->DestroyEntity(*this);
}

} // namespace engine::ecs
