#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "game/ecs/components/DelayedDestroyComponent.h"
#include "game/ecs/components/EGameStage.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/LinkComponent.h"
#include "game/ecs/components/ReinitializableComponent.h"
#include "game/ecs/components/RuntimeDataComponent.h"
#include "game/ecs/components/events/ChangeStageComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/DominoComponent.h"
#include "game/ecs/components/track/InPoolComponent.h"
#include "game/ecs/components/track/LastComponent.h"
#include "game/ecs/components/track/NextComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "game/ecs/core/IEcsUpdateSystem.h"
#include "game/ecs/core/ReactiveSystem.h"
#include "game/ecs/core/components/EventAddComponent.h"
#include "game/ecs/extensions/MonoLinkComponent.h"

// Names the systems share. The systems live in ECS::Game::Systems, beside the track components.
namespace ECS::Game::Systems {

using engine::ecs::Entity;
using engine::ecs::Exc;
using engine::ecs::Filter;
using engine::ecs::FilterLock;
using engine::ecs::Inc;
using engine::ecs::World;

using Components::DelayedDestroyComponent;
using Components::EGameStage;
using Components::GameDataComponent;
using Components::GameStageComponent;
using Components::LinkComponent;
using Components::ReinitializableComponent;
using Components::RuntimeDataComponent;
using Components::Events::ChangeStageComponent;
using Components::Flags::PlayerComponent;
using Core::Utils::ReactiveSystem::Components::EventAddComponent;
using Utils::Extensions::MonoLinkComponent;

// Asks for a stage change: a new entity holding only the request (applied by GameStageSystem).
inline void RaiseStageChange(World& world, EGameStage stage) {
    world.NewEntity().Get<ChangeStageComponent>().Value = stage;
}

// Gives every entity of the filter a DelayedDestroyComponent (delay 0) unless it has one.
template <class TFilter>
void DestroyAllDelayed(TFilter& filter) {
    FilterLock lock(filter);
    const uint32_t count = filter.Count();
    for (uint32_t i = 0; i < count; ++i) {
        const Entity entity = filter.GetEntity(i);
        if (entity.IsAlive()) entity.Get<DelayedDestroyComponent>();
    }
}

// The first entity of the filter, or the null entity (the filter's own order).
template <class TFilter>
Entity FirstOf(TFilter& filter) {
    return filter.Count() > 0 ? filter.GetEntity(0) : Entity::Null();
}

} // namespace ECS::Game::Systems
