/*
 * Applies stage change requests: Execute stores the requested stage first and only then performs
 * the side effect chosen for it. The celebration can run later through the scheduler, and it reads
 * the stored stage again at that moment, so requests handled in between decide whether it still
 * happens. Player, fader, menu and scheduler may each be absent; the step that needs one is then
 * skipped, or done at once in the case of the scheduler.
 */
#include "game/systems/GameStageSystem.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace ECS::Game::Systems {

void GameStageSystem::Attach(World& world) {
    _events = &world.GetFilter<Inc<ChangeStageComponent>>();
    _player = &world.GetFilter<Inc<MonoLinkComponent<Views::PlayerView>, PlayerComponent>>();
    _stage = &world.GetFilter<Inc<GameStageComponent>>();
    _fader = &world.GetFilter<Inc<MonoLinkComponent<Views::FaderView>>>();

}

// Without a stage entity the answer is GameStart, so a celebration still waiting then does
// nothing.
EGameStage GameStageSystem::EcsStage() const {
    return _stage->Count() > 0 ? _stage->Get<GameStageComponent>(0).Value : EGameStage::GameStart;
}

void GameStageSystem::Celebrate() {
    if (_player->Count() > 0)
        if (auto* player = _player->Get<MonoLinkComponent<Views::PlayerView>>(0).View) player->OnDance();
    if (auto* effect = _sceneData.WinEffect.Get()) effect->Play();
}

void GameStageSystem::Execute(Entity entity) {
    const EGameStage stage = entity.Get<ChangeStageComponent>().Value;
    if (_stage->Count() > 0) _stage->Get<GameStageComponent>(0).Value = stage;

    const auto setFader = [this](bool active) {
        if (_fader->Count() == 0) return;
        if (auto* fader = _fader->Get<MonoLinkComponent<Views::FaderView>>(0).View) fader->GetGameObject().SetActive(active);
    };
    switch (stage) {
    case EGameStage::GameOver:
        if (_menu) {
            // Going back has to come first; after opening, it would take the player back out of
            // the menu just requested.
            _menu->BackWindow();
            _menu->OpenInGameMenu();
        }
        break;
    case EGameStage::Play: setFader(false); break;
    case EGameStage::LevelCompleted:
        // The lambda captures this, so its subscription is held by the scene's Disposables. If
        // GameStart is applied 0.3 s after completion, the callback at 0.75 s reads GameStart and
        // skips the dance.
        if (_scheduler) _sceneData.Disposables.Add(_scheduler->AfterSeconds(CelebrateAfterSeconds, [this] {
            if (EcsStage() == EGameStage::LevelCompleted) Celebrate();
        }));
        else Celebrate();
        if (_menu) _menu->OpenInGameMenu();
        break;
    case EGameStage::GameStart:
        // Assigning the whole component resets index and progress together; PlayerMoveSystem
        // places the character from both while the stage is GameStart.
        if (_player->Count() > 0) _player->Get<PlayerComponent>(0) = PlayerComponent{0, 0.0f};
        break;
    case EGameStage::Tutorial: setFader(true); break;
    case EGameStage::EnterGameOverTransition: break;
    default: throw std::out_of_range("stage: " + std::to_string(static_cast<int>(stage)));
    }
}

} // namespace ECS::Game::Systems
