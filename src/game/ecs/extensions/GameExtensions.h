#pragma once
#include "engine/ecs/World.h"
#include "game/ecs/components/EGameStage.h"
#include "game/ecs/core/components/EventAddComponent.h"

namespace ECS::Utils::Extensions::GameExtensions {

// Adds or gets T and marks it (re)assigned with EventAddComponent<T>, so that the caller's write
// is seen by the reactive system of EventAddComponent<T>. An existing T keeps its value.
template <class T>
T& GetAndFire(engine::ecs::Entity entity) {
    T& value = entity.Get<T>();
    entity.Get<Core::Utils::ReactiveSystem::Components::EventAddComponent<T>>();
    return value;
}

// A new entity with a fresh id and GameStageComponent = stage.
engine::ecs::Entity CreateGameStage(engine::ecs::World& world, Game::Components::EGameStage stage);

} // namespace ECS::Utils::Extensions::GameExtensions
