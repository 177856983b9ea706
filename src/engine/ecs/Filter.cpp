/*
 * Keeps a filter's members as a dense slot array plus a slot-to-index table, updated together.
 * Enter and Leave change both at once when unlocked; otherwise they queue, and the last Unlock
 * replays the queue.
 */
#include "engine/ecs/Filter.h"

#include "engine/ecs/World.h"

namespace engine::ecs {

FilterBase::FilterBase(World& world, std::initializer_list<PoolBase*> included,
                       std::initializer_list<PoolBase*> excluded)
    : _world(&world) {
    for (PoolBase* pool : included) _included[_includedCount++] = pool;
    for (PoolBase* pool : excluded) _excluded[_excludedCount++] = pool;
}

bool FilterBase::Contains(Entity entity) const {
    // _indexOf knows slots, not generations, so the liveness test keeps an old handle from
    // matching a slot's later entity.
    return _world->IsAlive(entity) && entity.Index() < _indexOf.size() && _indexOf[entity.Index()] != PoolBase::None;
}

void FilterBase::Lock() {
    if (_lockCount++ == 0) _world->OnFilterLocked();
}

void FilterBase::Unlock() {
    if (_lockCount == 0) return;
    if (--_lockCount > 0) return;
    // Apply in order: each change is conditional on the current membership, so the last change
    // of an entity decides where it ends up.
    for (size_t i = 0; i < _pending.size(); ++i) {
        const Change change = _pending[i];
        if (change.Enter) ApplyEnter(change.Slot);
        else ApplyLeave(change.Slot);
    }
    _pending.clear();
    // The world hears last: it may reuse slots once no lock remains, and queued changes still name
    // the old ones.
    _world->OnFilterUnlocked();
}

void FilterBase::Enter(uint32_t slot) {
    if (_lockCount > 0) _pending.push_back({slot, true});
    else ApplyEnter(slot);
}

void FilterBase::Leave(uint32_t slot) {
    if (_lockCount > 0) _pending.push_back({slot, false});
    else ApplyLeave(slot);
}

void FilterBase::ApplyEnter(uint32_t slot) {
    // With size 4, slot 4 grows the table to max(5, 8) = 8.
    if (slot >= _indexOf.size()) _indexOf.resize(std::max<size_t>(slot + 1, _indexOf.size() * 2), PoolBase::None);
    if (_indexOf[slot] != PoolBase::None) return;
    _indexOf[slot] = static_cast<uint32_t>(_entities.size());
    _entities.push_back(slot);
}

void FilterBase::ApplyLeave(uint32_t slot) {
    if (slot >= _indexOf.size()) return;
    const uint32_t index = _indexOf[slot];
    if (index == PoolBase::None) return;
    const uint32_t last = _entities.back();
    // With entities {7, 3, 9}, removing 7 gives {9, 3}. When slot is itself the last, None must be
    // written after index, or it would still look present.
    _entities[index] = last;
    _indexOf[last] = index;
    _indexOf[slot] = PoolBase::None;
    _entities.pop_back();
}

} // namespace engine::ecs
