/*
 * Registers the components that live for one frame and finds entities by scanning world filters.
 * The constructor of EcsMainBootstrap calls the registration after adding its systems, so the
 * removals come behind them in a tick. The look-ups report a miss differently: the id search
 * returns the null entity, while the stage query throws.
 */
#include "game/ecs/extensions/EcsExtensions.h"

#include <stdexcept>

#include "game/ecs/components/GameStageComponent.h"
#include "game/ecs/components/UIdComponent.h"
#include "game/ecs/components/UpdateColorComponent.h"
#include "game/ecs/components/events/TimerTickEventComponent.h"
#include "game/ecs/components/input/PointerDownComponent.h"
#include "game/ecs/components/input/PointerDragComponent.h"
#include "game/ecs/components/input/PointerUpComponent.h"

namespace ECS::Utils::Extensions::EcsExtensions {

using namespace ECS::Game::Components;
using engine::ecs::Entity;
using engine::ecs::Inc;

void DeclareOneFrameEvents(engine::ecs::Systems& systems) {
    systems.OneFrame<Events::TimerTickEventComponent>()
        .OneFrame<Input::PointerUpComponent>()
        .OneFrame<Input::PointerDragComponent>()
        .OneFrame<Input::PointerDownComponent>()
        .OneFrame<UpdateColorComponent>();
}

EGameStage GetGameStageType(engine::ecs::World& world) {
    const Entity stage = GetEntity<GameStageComponent>(world);
    if (stage.IsNull()) throw std::logic_error("There is no game stage entity");
    return stage.Get<GameStageComponent>().Value;
}

Entity GetEntityWithUid(engine::ecs::World& world, KelvUtils::Uid uid) {
    auto& filter = world.GetFilter<Inc<UIdComponent>>();
    engine::ecs::FilterLock lock(filter);
    for (uint32_t i = 0; i < filter.Count(); ++i) {
        const Entity entity = filter.GetEntity(i);
        // TryGet is used because Get adds a missing component, which would give a new id component
        // to an entity that had lost its own.
        const UIdComponent* id = entity.TryGet<UIdComponent>();
        if (id && id->Value == uid) return entity;
    }
    return Entity::Null();
}

} // namespace ECS::Utils::Extensions::EcsExtensions
