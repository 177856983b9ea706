/*
 * Acts on a single stage value and splits the transition into an immediate step in Run and a
 * delayed one in OnTimer. The stage itself guards against repeats, as Run moves it on before doing
 * anything else.
 */
#include "game/systems/GameOverTransitionAnimationSystem.h"

namespace ECS::Game::Systems {

void GameOverTransitionAnimationSystem::Attach(World& world) {
    _world = &world;
    _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
    _pool = &world.GetFilter<Inc<InPoolComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _tileViews = &world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>>>();
    world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, DominoComponent, PositionComponent>>();
    world.GetFilter<Inc<GameDataComponent>>();
    world.GetFilter<Inc<RuntimeDataComponent>>();
}

void GameOverTransitionAnimationSystem::Run() {
    if (_stage->Count() == 0 || _stage->Get<GameStageComponent>(0).Value != EGameStage::EnterGameOverTransition) return;
    // Written directly so that the next run no longer matches; otherwise each tick would start
    // another timer.
    _stage->Get<GameStageComponent>(0).Value = EGameStage::InGameOverTransition;
    if (_player->Count() > 0)
        if (auto* view = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View) view->OnFear();
    DestroyAllDelayed(*_pool);
    // The callback captures this system, so the timer must not outlast it.
    _sceneData.Disposables.Add(_scheduler.AfterSeconds(GameOverDelaySeconds, [this] { OnTimer(); }));
}

void GameOverTransitionAnimationSystem::OnTimer() {
    // The filters used below come from the world, so this check has to come first.
    if (_world->IsDestroyed()) return;
    RaiseStageChange(*_world, EGameStage::GameOver);
    DestroyAllDelayed(*_pool);
    {
        // The filter asks only for a tile view, so tiles on the track and any still in the pool
        // are both reached.
        FilterLock lock(*_tileViews);
        const uint32_t count = _tileViews->Count();
        for (uint32_t k = 0; k < count; ++k)
            if (_tileViews->GetEntity(k).IsAlive())
                if (auto* view = _tileViews->Get<MonoLinkComponent<Views::DominoView>>(k).View) view->OnWrongDomino();
    }
    if (_player->Count() > 0)
        if (auto* view = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View) view->OnFall();
}

} // namespace ECS::Game::Systems
