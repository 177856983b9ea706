/*
 * Run is a chain of early returns, and only a tick that passes them all clears the flag, requests
 * the stage and makes the character sneak. All three happen in one tick, so the stop is made once
 * for each time the flag is set.
 */
#include "game/systems/TutorialProcessorSystem.h"

namespace ECS::Game::Systems {

void TutorialProcessorSystem::Attach(World& world) {
    _world = &world;
    _progress = &world.GetFilter<Inc<GameDataComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _last = &world.GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
    _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
    world.GetFilter<Inc<MonoLinkComponent<Views::FaderView>>>();
    _pool = &world.GetFilter<Inc<InPoolComponent>>();
    _stageRequests = &world.GetFilter<Inc<ChangeStageComponent>>();
    _placing = &world.GetFilter<Inc<PositionComponent, EventAddComponent<PositionComponent>>>();
}

void TutorialProcessorSystem::Run() {
    if (_progress->Count() == 0 || _stage->Count() == 0 || _player->Count() == 0) return;
    auto& progress = _progress->Get<GameDataComponent>(0);
    if (!progress.ValueGameData.IsTutorialMode || _stage->Get<GameStageComponent>(0).Value == EGameStage::Tutorial ||
        _last->Count() == 0)
        return;
    if (_stageRequests->Count() > 0 || _pool->Count() == 0) return;
    const int gap = _last->Get<PositionComponent>(0).Value + 1;
    for (uint32_t i = 0; i < _placing->Count(); ++i)
        if (_placing->Get<PositionComponent>(i).Value == gap) return;
    const PlayerComponent player = _player->Get<PlayerComponent>(0);
    const float reached = static_cast<float>(player.CurrentDominoPositionIndex) + player.OvercomeProgress;
    // Position and progress add up to one number along the track. With the last tile at 4, gap is
    // 5 and stop is 4.5: index 4 with progress 0.4 walks on, with 0.5 it stops.
    const float stop = static_cast<float>(gap - 1) + 0.5f;
    if (reached < stop) return;
    progress.ValueGameData.IsTutorialMode = false;
    RaiseStageChange(*_world, EGameStage::Tutorial);
    if (auto* view = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View) view->OnSneak();
}

} // namespace ECS::Game::Systems
