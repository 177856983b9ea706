/*
 * Works in two passes: the first counts flights down under the filter lock, the second ends the
 * finished ones.
 */
#include "game/systems/TileFlightSystem.h"

#include <vector>

namespace ECS::Game::Systems {

void TileFlightSystem::Run() {
    // Removing InTweenComponent changes the filter being walked, so finished tiles wait here until
    // the lock is released.
    std::vector<Entity> landed;
    {
        FilterLock lock(*_flying);
        const uint32_t count = _flying->Count();
        for (uint32_t k = 0; k < count; ++k) {
            auto& flight = _flying->Get<Components::InTweenComponent>(k);
            flight.Remaining -= _time.DeltaTime();
            if (flight.Remaining <= 0.0f) landed.push_back(_flying->GetEntity(k));
        }
    }
    for (const Entity tile : landed) {
        if (!tile.IsAlive()) continue;
        tile.Del<Components::InTweenComponent>();
        if (const auto* link = tile.TryGet<MonoLinkComponent<Views::DominoView>>(); link && link->View) link->View->Land();
    }
}

} // namespace ECS::Game::Systems
