#pragma once
#include <cstdint>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/ecs/components/EGameStage.h"
#include "kelvutils/Uid/Uid.h"

// World look-ups and the declaration of the game's one-frame components. The scans lock their
// filter, go in the filter's order and stop at the first match; they skip entities that left the
// filter during an iteration still in progress.
namespace ECS::Utils::Extensions::EcsExtensions {

// Appends the removal of TimerTickEventComponent, PointerUpComponent, PointerDragComponent,
// PointerDownComponent and UpdateColorComponent, in this order.
void DeclareOneFrameEvents(engine::ecs::Systems& systems);

// The first entity of the filter {T}, or the null entity.
template <class T>
engine::ecs::Entity GetEntity(engine::ecs::World& world) {
    auto& filter = world.GetFilter<engine::ecs::Inc<T>>();
    engine::ecs::FilterLock lock(filter);
    for (uint32_t i = 0; i < filter.Count(); ++i) {
        const engine::ecs::Entity entity = filter.GetEntity(i);
        if (entity.template Has<T>()) return entity;
    }
    return engine::ecs::Entity::Null();
}

// The stage of the stage entity. Throws std::logic_error when no stage entity exists.
Game::Components::EGameStage GetGameStageType(engine::ecs::World& world);

// The first entity whose UIdComponent holds uid, or the null entity.
engine::ecs::Entity GetEntityWithUid(engine::ecs::World& world, KelvUtils::Uid uid);

} // namespace ECS::Utils::Extensions::EcsExtensions
