/*
 * Ages the marks and destroys the expired entities in one pass, against a count taken before the
 * loop, so entries are checked for being alive.
 */
#include "game/systems/DestroySystem.h"

#include "game/ecs/links/ILinkable.h"

namespace ECS::Game::Systems {

void DestroySystem::Run() {
    FilterLock lock(*_marked);
    const uint32_t count = _marked->Count();
    for (uint32_t k = 0; k < count; ++k) {
        const Entity entity = _marked->GetEntity(k);
        if (!entity.IsAlive()) continue;
        auto& mark = _marked->Get<DelayedDestroyComponent>(k);
        // The check comes before the time is added: with delay 0.5 and frames of 0.2 the mark
        // reaches 0.6 on the third run and the entity goes on the fourth.
        if (mark.TimePassed >= mark.Delay) {
            if (auto* view = _marked->Get<LinkComponent>(k).View) view->Destroy();
            entity.Destroy();
        } else {
            mark.TimePassed += _time.DeltaTime();
        }
    }
}

} // namespace ECS::Game::Systems
