/*
 * Turns the current level's configuration into track entities in one pass when an InitLevelEvent
 * arrives. The level index comes from the progress entity, tiles come from the domino factory, and
 * PlaceAt gives each entity its index. A running index of the last fixed tile determines which
 * empty places are needed and, after the loop, where the finish goes.
 */
#include "game/systems/InitLevelSystem.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "game/config/ConfigsExtensions.h"
#include "game/ecs/extensions/EcsEntityCreationExt.h"
#include "game/ecs/extensions/GameExtensions.h"
#include "game/views/FinishView.h"

namespace ECS::Game::Systems {

using Runtime::DataBase::General::GameCFG::ConfigsExtensions;

void InitLevelSystem::Attach(World& world) {
    _world = &world;
    _events = &world.GetFilter<Inc<InitLevelEvent>>();
    _progress = &world.GetFilter<Inc<GameDataComponent>>();
}

// Goes through GetAndFire rather than a plain write, so that the new position is also signalled as
// a change.
void InitLevelSystem::PlaceAt(Entity entity, int index) {
    Utils::Extensions::GameExtensions::GetAndFire<PositionComponent>(entity).Value = index;
}

void InitLevelSystem::Execute(Entity) {
    // A progress entity must exist before the level event is handled, since it holds the level
    // index.
    if (_progress->Count() == 0) throw std::logic_error("[InitLevelSystem] No progress entity");
    const int levelIndex = _progress->Get<GameDataComponent>(0).ReferenceGameData.CurrentLevelIndex->Value();
    const auto* level = ConfigsExtensions::GetConfig(_config.LevelConfigs(), levelIndex);
    if (!level) throw std::out_of_range("[InitLevelSystem] No level configuration for index " + std::to_string(levelIndex));

    // The track's objects lie together, in track order, in a few blocks (see engine::ObjectArena).
    engine::ObjectArena arena;
    int prev = -1;
    for (const auto& element : level->LevelElements) {
        // With tiles at 0 and 3, the second passes 3 >= 2 and places 1 and 2 are filled; a first
        // tile at 2 fills 0 and 1, because prev starts at -1. Adjacent tiles add nothing. The
        // elements must be in ascending position, as prev simply follows the last one read.
        if (element.Position >= prev + 2) {
            for (int p = prev + 1; p < element.Position; ++p) {
                DominoFabricContext outline{.isOutline = true, .dressedBeforeDrawn = true};
                const Entity place = _fabric.GetNewDomino(outline);
                // The context names no neighbours, so whatever values the factory chose are
                // replaced here; the same goes for the fixed tiles below.
                place.Get<DominoComponent>() = DominoComponent::Empty;
                PlaceAt(place, p);
            }
        }
        DominoFabricContext tileContext{.isOutline = false, .dressedBeforeDrawn = true};
        const Entity tile = _fabric.GetNewDomino(tileContext);
        tile.Get<DominoComponent>() = DominoComponent{element.ValueSideA, element.ValueSideB};
        PlaceAt(tile, element.Position);
        prev = element.Position;
    }
    Views::FinishView& finish = _views.InstantiateFinish(_prefabs.FinishPrefab);
    const Entity finishEntity = Utils::Extensions::EcsEntityCreationExt::CreateMonoLinkEntity(*_world, finish);
    PlaceAt(finishEntity, prev);
}

} // namespace ECS::Game::Systems
