/*
 * Feeds the player's pool from the level's fixed sequence, using the run's taken counter as the
 * index of the next element. Each run passes a chain of checks, and the first that fails ends it
 * with nothing changed. A tile that gets through is made by the factory, given its values from the
 * sequence, counted, marked as pooled and handed to the pool view.
 */
#include "game/systems/FillPoolSystem.h"

#include <stdexcept>
#include <string>

#include "game/config/ConfigsExtensions.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Systems {

using Runtime::DataBase::General::GameCFG::ConfigsExtensions;

void FillPoolSystem::Attach(World& world) {
    _pool = &world.GetFilter<Inc<DominoComponent, InPoolComponent>>();
    _poolView = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoPoolView>>>();
    _progress = &world.GetFilter<Inc<GameDataComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _runtime = &world.GetFilter<Inc<RuntimeDataComponent>>();
    _stageChanges = &world.GetFilter<Inc<ChangeStageComponent>>();
    _flying = &world.GetFilter<Inc<Components::InTweenComponent>>();
}

void FillPoolSystem::Run() {
    if (_runtime->Count() == 0 || _progress->Count() == 0 || _stage->Count() == 0) return;
    const int taken = _runtime->Get<RuntimeDataComponent>(0).TakenFromPoolThisLevel;
    const int levelIndex = _progress->Get<GameDataComponent>(0).ReferenceGameData.CurrentLevelIndex->Value();
    const auto* level = ConfigsExtensions::GetConfig(_config.LevelConfigs(), levelIndex);
    // Comes before the stage check, so a level without configuration throws in any stage once the
    // three entities above exist.
    if (!level) throw std::out_of_range("[FillPoolSystem] No level configuration for index " + std::to_string(levelIndex));
    const auto& sequence = level->PlayerPoolSequence;
    if (taken >= static_cast<int>(sequence.Elements.size())) return;
    const auto fills = [](EGameStage stage) { return stage == EGameStage::Play || stage == EGameStage::GameStart; };
    if (!fills(_stage->Get<GameStageComponent>(0).Value)) return;
    for (uint32_t k = 0; k < _stageChanges->Count(); ++k)
        if (!fills(_stageChanges->Get<ChangeStageComponent>(k).Value)) return;
    // With a maximum of 3, tiles are added at counts 0, 1 and 2, one a run, and none at 3.
    if (static_cast<int>(_pool->Count()) >= sequence.MaxDominoes) return;
    // The row keeps the flying tile's place until it lands, then closes up and takes the next.
    if (_flying->Count() > 0) return;

    DominoFabricContext context{.inPoolDominoes = _pool, .isOutline = false};
    const Entity tile = _fabric.GetNewDomino(context);
    const auto& element = sequence.Elements[static_cast<size_t>(taken)];
    // Replaces the values the factory chose; DominoFabricLastNext has made its two random draws by
    // then all the same.
    tile.Get<DominoComponent>() = DominoComponent{element.ValueSideA, element.ValueSideB};
    _runtime->Get<RuntimeDataComponent>(0).TakenFromPoolThisLevel = taken + 1;
    // Puts the tile into the filter counted above. This happens before the view checks, so a tile
    // takes its place in the count even when there is no pool view to show it.
    tile.Get<InPoolComponent>();
    if (_poolView->Count() == 0) return;
    auto* poolView = _poolView->Get<MonoLinkComponent<Views::DominoPoolView>>(0).View;
    auto* view = tile.Get<MonoLinkComponent<Views::DominoView>>().View;
    if (poolView && view) poolView->AddDomino(*view);
}

} // namespace ECS::Game::Systems
