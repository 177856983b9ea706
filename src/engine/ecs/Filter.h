#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Pool.h"

namespace engine::ecs {

template <class... T> struct Inc {};
template <class... T> struct Exc {};

// A live set of the entities that hold every included type and no excluded type, in a dense
// array of its own order. When an entity leaves, the filter's last entity takes its index.
//
// While locked (during an iteration), entities that enter or leave are queued and applied at the
// final Unlock, in the order the changes happened, so the count read before the loop stays valid.
// An entity that left during the iteration keeps its index until then: GetEntity answers it
// (dead if it was destroyed), and typed access throws std::logic_error if it no longer holds the
// type. Slots of entities destroyed while any filter of the world is locked are reused only after
// every lock is released, so an index never names two entities during one iteration.
class FilterBase {
public:
    static constexpr int MaxIncluded = 4;
    static constexpr int MaxExcluded = 4;

    virtual ~FilterBase() = default;
    FilterBase(const FilterBase&) = delete;
    FilterBase& operator=(const FilterBase&) = delete;

    uint32_t Count() const { return static_cast<uint32_t>(_entities.size()); }
    bool IsEmpty() const { return _entities.empty(); }
    // The entity at index i; throws std::out_of_range past the end.
    Entity GetEntity(uint32_t i) const;
    // The slot number of the entity at index i (no bounds check).
    uint32_t SlotAt(uint32_t i) const { return _entities[i]; }
    bool Contains(Entity entity) const;

    void Lock();
    // Applies the queued changes when the last lock is released.
    void Unlock();
    bool IsLocked() const { return _lockCount > 0; }

    World& GetWorld() const { return *_world; }

    // Index range that holds the filter locked for its lifetime: `for (uint32_t i : filter.Iterate())`.
    // The end is the count at the start; the lock is released when the loop ends or throws.
    class LockedRange;
    LockedRange Iterate();

protected:
    friend class World;
    FilterBase(World& world, std::initializer_list<PoolBase*> included, std::initializer_list<PoolBase*> excluded);

    uint32_t CheckedSlot(uint32_t i) const {
        if (i >= _entities.size()) throw std::out_of_range("Filter index out of range");
        return _entities[i];
    }

private:
    struct Change {
        uint32_t Slot;
        bool Enter;
    };

    bool Matches(uint32_t slot) const {
        for (int i = 0; i < _includedCount; ++i)
            if (!_included[i]->Has(slot)) return false;
        for (int i = 0; i < _excludedCount; ++i)
            if (_excluded[i]->Has(slot)) return false;
        return true;
    }
    void Enter(uint32_t slot);
    void Leave(uint32_t slot);
    void ApplyEnter(uint32_t slot);
    void ApplyLeave(uint32_t slot);

    World* _world;
    std::array<PoolBase*, MaxIncluded> _included{};
    std::array<PoolBase*, MaxExcluded> _excluded{};
    int _includedCount = 0;
    int _excludedCount = 0;
    std::vector<uint32_t> _entities;
    std::vector<uint32_t> _indexOf; // slot -> index in _entities, or None
    std::vector<Change> _pending;
    int _lockCount = 0;
};

// Holds a filter locked for a scope (released also when an exception leaves the scope).
class FilterLock {
public:
    explicit FilterLock(FilterBase& filter) : _filter(&filter) { _filter->Lock(); }
    ~FilterLock() { _filter->Unlock(); }
    FilterLock(const FilterLock&) = delete;
    FilterLock& operator=(const FilterLock&) = delete;

private:
    FilterBase* _filter;
};

class FilterBase::LockedRange {
public:
    class Iterator {
    public:
        explicit Iterator(uint32_t i) : _i(i) {}
        uint32_t operator*() const { return _i; }
        Iterator& operator++() {
            ++_i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _i != other._i; }

    private:
        uint32_t _i;
    };

    explicit LockedRange(FilterBase& filter) : _lock(filter), _count(filter.Count()) {}
    Iterator begin() const { return Iterator(0); }
    Iterator end() const { return Iterator(_count); }

private:
    FilterLock _lock;
    uint32_t _count;
};

inline FilterBase::LockedRange FilterBase::Iterate() { return LockedRange(*this); }

template <class IncT, class ExcT = Exc<>>
class Filter;

// The typed face of a filter: Get<T>(i) answers the included component T of the entity at index i.
template <class... I, class... E>
class Filter<Inc<I...>, Exc<E...>> final : public FilterBase {
    static_assert(sizeof...(I) >= 1 && sizeof...(I) <= MaxIncluded, "a filter includes 1 to 4 types");
    static_assert(sizeof...(E) <= MaxExcluded, "a filter excludes at most 4 types");

public:
    template <class T>
    T& Get(uint32_t i) const {
        static_assert((std::is_same_v<T, I> || ...), "Get<T> needs T in the filter's include set");
        const uint32_t slot = CheckedSlot(i);
        Pool<T>* pool = std::get<Pool<T>*>(_pools);
        if (!pool->Has(slot)) [[unlikely]]
            throw std::logic_error("Filter entity no longer holds the component");
        return pool->Value(slot);
    }

private:
    friend class World;
    Filter(World& world, Pool<I>&... included, Pool<E>&... excluded)
        : FilterBase(world, {&included...}, {static_cast<PoolBase*>(&excluded)...}), _pools(&included...) {}

    std::tuple<Pool<I>*...> _pools;
};

} // namespace engine::ecs
