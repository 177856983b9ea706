#include "game/bot/AutoplayBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/config/ConfigsExtensions.h"
#include "game/ecs/components/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/rules-model/LevelSolver.h"
#include "game/scene/GameSession.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/views/DominoView.h"

namespace ECS::Game::Bot {

using namespace ECS::Game::Systems;

AutoplayBot::AutoplayBot(Scene::GameSession& session, AutoplayDesc desc) : _session(session), _desc(desc) {
    _handler = session.App().AddFrameHandler(engine::EFrameStage::Input, [this] { OnFrame(); });
}

AutoplayBot::~AutoplayBot() { _session.App().RemoveFrameHandler(_handler); }

void AutoplayBot::Plan(int levelIndex) {
    _plan.clear();
    _plannedLevel = levelIndex;
    const auto* level = Runtime::DataBase::General::GameCFG::ConfigsExtensions::GetConfig(
        _session.Config().Game->LevelConfigs(), levelIndex);
    if (!level) return;
    const RulesModel::LevelSolution solution = RulesModel::SolveLevel(*level);
    for (const auto& fill : solution.Fills) _plan[fill.Place] = fill.Tile;
}

void AutoplayBot::OnFrame() {
    engine::Input& input = _session.App().GetInput();
    if (_pressed) {
        input.SetMouseButton(0, false);
        _pressed = false;
    }
    World* world = _session.World();
    if (!world || Done()) return;
    if (_cooldown > 0) --_cooldown;

    const EGameStage stage = Utils::Extensions::EcsExtensions::GetGameStageType(*world);
    if (stage != _lastStage || world != _plannedWorld) {
        _lastStage = stage;
        _stageTime = 0.0f;
        _actedOnStage = false;
    }
    _stageTime += _session.App().GetTime().DeltaTime();
    const Entity progress = Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(*world);
    if (progress.IsNull()) return;
    const int levelIndex = progress.Get<GameDataComponent>().ReferenceGameData.CurrentLevelIndex->Value();
    if (world != _plannedWorld || (stage == EGameStage::GameStart && levelIndex != _plannedLevel)) {
        _plannedWorld = world;
        Plan(levelIndex);
    }

    switch (stage) {
    case EGameStage::GameOver:
        if (!_actedOnStage && _stageTime >= _desc.MenuDelaySeconds) {
            _actedOnStage = true;
            ++_lost;
            _session.Restart();
        }
        break;
    case EGameStage::LevelCompleted:
        if (!_actedOnStage && _stageTime >= _desc.MenuDelaySeconds) {
            _actedOnStage = true;
            ++_completed;
            if (!Done()) _session.LoadNextLevel();
        }
        break;
    case EGameStage::GameStart:
    case EGameStage::Play:
    case EGameStage::Tutorial:
        if (_cooldown == 0 && TapFittingTile()) {
            _cooldown = 3;
            ++_taps;
        }
        break;
    default: break;
    }
}

bool AutoplayBot::TapFittingTile() {
    World& world = *_session.World();
    auto& last = world.GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
    if (last.Count() == 0) return false;
    auto& next = world.GetFilter<Inc<DominoComponent, PositionComponent, NextComponent>>();
    const int gap = last.Get<PositionComponent>(0).Value + 1;
    const DominoComponent before = last.Get<DominoComponent>(0);
    const DominoComponent after = next.Count() > 0 ? next.Get<DominoComponent>(0) : DominoComponent::Empty;
    const auto planned = _plan.find(gap);

    auto& pool = world.GetFilter<Inc<MonoLinkComponent<Views::DominoView>, InPoolComponent>>();
    Views::DominoView* choice = nullptr;
    for (uint32_t i = 0; i < pool.Count() && !choice; ++i) {
        const Entity tile = pool.GetEntity(i);
        Views::DominoView* view = pool.Get<MonoLinkComponent<Views::DominoView>>(i).View;
        if (!view || !view->GetGameObject().ActiveInHierarchy() || tile.Has<DelayedDestroyComponent>()) continue;
        const DominoComponent value = tile.Get<DominoComponent>();
        const bool fits = PlaceDominoSystem::Matches(before, value, after);
        if (planned != _plan.end()) {
            if (value.SideValueA == planned->second.A && value.SideValueB == planned->second.B && fits) choice = view;
        } else if (fits) {
            choice = view;
        }
    }
    engine::Camera* camera = _session.Camera();
    if (!choice || !camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(choice->DominoViewRoot->Position());
    if (screen.z <= 0.0f) return false;
    engine::Input& input = _session.App().GetInput();
    input.SetMousePosition({screen.x, screen.y});
    input.SetMouseButton(0, true);
    _pressed = true;
    return true;
}

} // namespace ECS::Game::Bot
