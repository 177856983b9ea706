#pragma once
#include <cstdint>

#include "engine/ecs/World.h"
#include "game/ecs/core/IEcsUpdateSystem.h"

namespace ECS::Core {

template <class... TEvents>
class ReactiveSystem;

// Handles every entity that holds the event component T once, then removes T from it (an entity
// left without components is destroyed). The filter is locked for the loop, so an entity that
// gets T during the loop, also from Execute, waits for the next Run; T re-added to the entity
// being handled is removed with the event. An entity that lost T (or was destroyed) during the
// loop before its turn is skipped. If Execute throws, the loop stops, the filter is unlocked and
// the exception propagates; the entities not yet handled keep T for a later Run.
template <class T>
class ReactiveSystem<T> : public IEcsUpdateSystem {
public:
    void Run() override {
        engine::ecs::FilterBase& filter = ReactiveFilter();
        const uint32_t count = filter.Count();
        engine::ecs::FilterLock lock(filter);
        for (uint32_t i = 0; i < count; ++i) {
            const engine::ecs::Entity entity = ReactiveFilter().GetEntity(i);
            if (!entity.template Has<T>()) continue;
            if (EntityFilter(entity)) Execute(entity);
            if (DeleteEvent()) entity.template Del<T>();
        }
    }

protected:
    // The filter of all entities that hold T; the same object at every call.
    virtual engine::ecs::FilterBase& ReactiveFilter() = 0;
    virtual bool EntityFilter(engine::ecs::Entity entity) {
        (void)entity;
        return true;
    }
    virtual bool DeleteEvent() { return true; }
    virtual void Execute(engine::ecs::Entity entity) = 0;
};

// The two-event variant: the entities holding TFirst are handled, then those holding TSecond,
// each as by ReactiveSystem<T> and each losing only the event it was handled for. An entity that
// holds both is executed once per event.
template <class TFirst, class TSecond>
class ReactiveSystem<TFirst, TSecond> : public IEcsUpdateSystem {
public:
    void Run() override {
        RunOver<TFirst>(FirstFilter());
        RunOver<TSecond>(SecondFilter());
    }

protected:
    virtual engine::ecs::FilterBase& FirstFilter() = 0;
    virtual engine::ecs::FilterBase& SecondFilter() = 0;
    virtual bool EntityFilter(engine::ecs::Entity entity) {
        (void)entity;
        return true;
    }
    virtual bool DeleteEvent() { return true; }
    virtual void Execute(engine::ecs::Entity entity) = 0;

private:
    template <class TEvent>
    void RunOver(engine::ecs::FilterBase& filter) {
        const uint32_t count = filter.Count();
        engine::ecs::FilterLock lock(filter);
        for (uint32_t i = 0; i < count; ++i) {
            const engine::ecs::Entity entity = filter.GetEntity(i);
            if (!entity.template Has<TEvent>()) continue;
            if (EntityFilter(entity)) Execute(entity);
            if (DeleteEvent()) entity.template Del<TEvent>();
        }
    }
};

} // namespace ECS::Core
