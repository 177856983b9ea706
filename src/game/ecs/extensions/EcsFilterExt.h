#pragma once
#include <cstdint>

#include "engine/ecs/World.h"
#include "game/ecs/extensions/MonoLinkComponent.h"

namespace ECS::Utils::Extensions::EcsFilterExt {

// The T of the filter's first entity; for filters known to hold their single entity. Throws
// std::out_of_range on an empty filter.
template <class T, class TFilter>
T& First(TFilter& filter) {
    return filter.template Get<T>(0);
}

// Scans the filter in order for the entity whose view shows the scene object of the given
// instance id: on a match sets `entity` and answers true, otherwise sets the null entity and
// answers false. Entities without a view are skipped.
template <class TView, class C>
bool TryGetLinkOf(engine::ecs::Filter<engine::ecs::Inc<MonoLinkComponent<TView>, C>>& filter, int instanceId,
                  engine::ecs::Entity& entity) {
    engine::ecs::FilterLock lock(filter);
    for (uint32_t i = 0; i < filter.Count(); ++i) {
        const engine::ecs::Entity candidate = filter.GetEntity(i);
        const auto* link = candidate.template TryGet<MonoLinkComponent<TView>>();
        if (link && link->View && candidate.template Has<C>() && link->View->EngineInstanceId() == instanceId) {
            entity = candidate;
            return true;
        }
    }
    entity = engine::ecs::Entity::Null();
    return false;
}

// The same for a scene object (anything with InstanceId()).
template <class TView, class C, class TObject>
bool TryGetLinkOf(engine::ecs::Filter<engine::ecs::Inc<MonoLinkComponent<TView>, C>>& filter, const TObject& object,
                  engine::ecs::Entity& entity) {
    return TryGetLinkOf<TView, C>(filter, object.InstanceId(), entity);
}

} // namespace ECS::Utils::Extensions::EcsFilterExt
