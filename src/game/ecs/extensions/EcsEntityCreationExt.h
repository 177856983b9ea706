#pragma once
#include <type_traits>

#include "engine/ecs/World.h"
#include "game/ecs/components/LinkComponent.h"
#include "game/ecs/components/ReinitializableComponent.h"
#include "game/ecs/components/UIdComponent.h"
#include "game/ecs/core/components/EventAddComponent.h"
#include "game/ecs/extensions/MonoLinkComponent.h"
#include "game/ecs/links/ILinkable.h"
#include "game/ecs/links/IReinitializable.h"
#include "services/Uid/UidGenerator.h"

namespace ECS::Utils::Extensions::EcsEntityCreationExt {

// A new entity with a UIdComponent holding the generator's next id.
engine::ecs::Entity CreateUidEntity(engine::ecs::World& world);

// A new entity linked to the view: a fresh id, MonoLinkComponent<T> and LinkComponent holding the
// view, the marker EventAddComponent<MonoLinkComponent<T>> (so a reactive system initialises the
// view), ReinitializableComponent when the view is IReinitializable; then view.Link(entity).
// The entity borrows the view: the scene owns it.
template <class T>
engine::ecs::Entity CreateMonoLinkEntity(engine::ecs::World& world, T& link) {
    static_assert(std::is_base_of_v<Game::Views::ILinkable, T>, "a linked view implements ILinkable");
    const engine::ecs::Entity entity = world.NewEntity();
    entity.Get<Game::Components::UIdComponent>().Value = Services::Uid::UidGenerator::Next();
    entity.Get<MonoLinkComponent<T>>().View = &link;
    entity.Get<Game::Components::LinkComponent>().View = &link;
    entity.Get<Core::Utils::ReactiveSystem::Components::EventAddComponent<MonoLinkComponent<T>>>();
    if (auto* reinitializable = dynamic_cast<Game::Views::IReinitializable*>(&link))
        entity.Get<Game::Components::ReinitializableComponent>().Value = reinitializable;
    link.Link(entity);
    return entity;
}

} // namespace ECS::Utils::Extensions::EcsEntityCreationExt
