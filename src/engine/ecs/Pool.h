#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ecs/Entity.h"

namespace engine::ecs {

class FilterBase;

// Storage of one component type: a sparse set. The sparse array maps an entity slot to its place
// in the dense arrays; the dense arrays hold the owners and (for types with data) the values, in
// pages so that adding never moves existing values. Removal moves the last value into the hole.
class PoolBase {
public:
    static constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    bool Has(uint32_t entity) const { return entity < _sparse.size() && _sparse[entity] != None; }
    uint32_t Count() const { return static_cast<uint32_t>(_owners.size()); }
    // The slot of the entity that holds the i-th value (0 <= i < Count()).
    uint32_t OwnerAt(uint32_t i) const { return _owners[i]; }
    uint32_t TypeId() const { return _typeId; }

protected:
    friend class World;
    explicit PoolBase(uint32_t typeId) : _typeId(typeId) {}

    // Places the entity at the end of the dense arrays; answers its dense index.
    uint32_t Insert(uint32_t entity) {
        if (entity >= _sparse.size()) _sparse.resize(std::max<size_t>(entity + 1, _sparse.size() * 2), None);
        const auto dense = static_cast<uint32_t>(_owners.size());
        _owners.push_back(entity);
        _sparse[entity] = dense;
        return dense;
    }
    // Removes the entity (which must be present): the last value and owner move into its place.
    void Erase(uint32_t entity) {
        const uint32_t hole = _sparse[entity];
        const uint32_t last = static_cast<uint32_t>(_owners.size()) - 1;
        MoveValue(last, hole);
        const uint32_t moved = _owners[last];
        _owners[hole] = moved;
        _sparse[moved] = hole;
        _sparse[entity] = None;
        _owners.pop_back();
    }
    // Moves the value at `from` into `to` and resets `from` to a default value.
    virtual void MoveValue(uint32_t from, uint32_t to) = 0;

    std::vector<uint32_t> _sparse;
    std::vector<uint32_t> _owners;
    std::vector<FilterBase*> _includedBy; // filters that need this type
    std::vector<FilterBase*> _excludedBy; // filters that refuse this type
    uint32_t _typeId;
};

template <class T>
class Pool final : public PoolBase {
public:
    static constexpr bool IsTag = std::is_empty_v<T>;

    explicit Pool(uint32_t typeId) : PoolBase(typeId) {}

    // The value of an entity known to hold T.
    T& Value(uint32_t entity) {
        if constexpr (IsTag) {
            (void)entity;
            return _tag;
        } else {
            const uint32_t dense = _sparse[entity];
            return _pages[dense >> PageShift][dense & PageMask];
        }
    }

private:
    friend class World;
    static constexpr uint32_t PageSize =
        static_cast<uint32_t>(std::bit_floor(std::max<size_t>(16, 16384 / std::max<size_t>(1, sizeof(T)))));
    static constexpr uint32_t PageShift = static_cast<uint32_t>(std::countr_zero(PageSize));
    static constexpr uint32_t PageMask = PageSize - 1;

    T& Add(uint32_t entity) {
        const uint32_t dense = Insert(entity);
        if constexpr (IsTag) {
            return _tag;
        } else {
            if ((dense >> PageShift) >= _pages.size()) _pages.push_back(std::make_unique<T[]>(PageSize));
            T& value = _pages[dense >> PageShift][dense & PageMask];
            value = T{};
            return value;
        }
    }

    void MoveValue(uint32_t from, uint32_t to) override {
        if constexpr (!IsTag) {
            T& source = _pages[from >> PageShift][from & PageMask];
            if (from != to) _pages[to >> PageShift][to & PageMask] = std::move(source);
            source = T{};
        }
    }

    std::vector<std::unique_ptr<T[]>> _pages;
    [[no_unique_address]] T _tag{};
};

} // namespace engine::ecs
