/*
 * Gives the ECS tests a one-value component, a way to make entities that carry it and a reactive
 * system that logs what it handles. Attach must come before Events or ReactiveFilter, because both
 * dereference the pointer it sets.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "game/ecs/core/ReactiveSystem.h"

namespace EcsTestSupport {

struct Event {
    int Value = 0;
};
struct Other {};

// A reactive system over Event that records each handled value and can react inside Execute.
class RecordingReactiveSystem : public ECS::Core::ReactiveSystem<Event> {
public:
    std::vector<int> Handled;
    std::function<void(engine::ecs::Entity)> OnExecute;

    void Attach(engine::ecs::World& world) override { _filter = &world.GetFilter<engine::ecs::Inc<Event>>(); }
    engine::ecs::Filter<engine::ecs::Inc<Event>>& Events() { return *_filter; }

protected:
    engine::ecs::FilterBase& ReactiveFilter() override { return *_filter; }
    void Execute(engine::ecs::Entity entity) override {
        // The value is recorded before the hook runs, so the hook may change or remove the
        // component without affecting the record.
        Handled.push_back(entity.Get<Event>().Value);
        if (OnExecute) OnExecute(entity);
    }

private:
    // Null until Attach; the filter is not owned here.
    engine::ecs::Filter<engine::ecs::Inc<Event>>* _filter = nullptr;
};

inline engine::ecs::Entity MakeEvent(engine::ecs::World& world, int value) {
    engine::ecs::Entity entity = world.NewEntity();
    entity.Get<Event>().Value = value;
    return entity;
}

} // namespace EcsTestSupport
