/*
 * Applies a tile choice to the world and answers two questions that can hold a choice back.
 * ChoosePoolTile tests for neither a flying tile nor a pause itself, so its callers do that before
 * they call it.
 */
#include "game/systems/PoolTileSelection.h"

#include "game/ecs/components/InTweenComponent.h"
#include "game/ecs/components/flags/PausedComponent.h"
#include "game/ecs/components/track/SelectedComponent.h"
#include "game/signals/SignalOpenUi.h"

namespace ECS::Game::Systems {

void ChoosePoolTile(World& world, Entity tile, engine::di::SignalBus& signals) {
    // Get adds the component when it is absent, so the tile is marked even when no stage entity
    // exists.
    tile.Get<SelectedComponent>();
    auto& stages = world.GetFilter<Inc<GameStageComponent>>();
    if (stages.Count() == 0) return;
    if (stages.Get<GameStageComponent>(0).Value == EGameStage::GameStart) {
        RaiseStageChange(world, EGameStage::Play);
        // With the stage already Play here, the Tutorial test below fails and one choice raises
        // one stage change.
        stages.Get<GameStageComponent>(0).Value = EGameStage::Play;
        signals.Fire(SignalOpenUi{EUiType::StartMenu, true});
    }
    if (stages.Get<GameStageComponent>(0).Value == EGameStage::Tutorial) {
        auto& progress = world.GetFilter<Inc<GameDataComponent>>();
        if (progress.Count() > 0) progress.Get<GameDataComponent>(0).ValueGameData.IsTutorialMode = false;
        stages.Get<GameStageComponent>(0).Value = EGameStage::Play;
        RaiseStageChange(world, EGameStage::Play);
    }
}

bool IsTileFlying(World& world) { return world.GetFilter<Inc<Components::InTweenComponent>>().Count() > 0; }

bool IsRunPaused(World& world) {
    return world.GetFilter<Inc<GameStageComponent, Components::Flags::PausedComponent>>().Count() > 0;
}

} // namespace ECS::Game::Systems
