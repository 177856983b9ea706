/*
 * Creates entities by giving a fresh one from the world a generated id; the stage factory builds
 * on that and adds the stage.
 */
#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/ecs/extensions/GameExtensions.h"

namespace ECS::Utils::Extensions {

engine::ecs::Entity EcsEntityCreationExt::CreateUidEntity(engine::ecs::World& world) {
    const engine::ecs::Entity entity = world.NewEntity();
    entity.Get<Game::Components::UIdComponent>().Value = Services::Uid::UidGenerator::Next();
    return entity;
}

engine::ecs::Entity GameExtensions::CreateGameStage(engine::ecs::World& world, Game::Components::EGameStage stage) {
    // Goes through the id factory so that GetEntityWithUid can find the stage entity too.
    const engine::ecs::Entity entity = EcsEntityCreationExt::CreateUidEntity(world);
    entity.Get<Game::Components::GameStageComponent>().Value = stage;
    return entity;
}

} // namespace ECS::Utils::Extensions
