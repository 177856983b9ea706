#include "shell/Autoplay/ScreenAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSpace.h"
#include "game/config/ConfigsExtensions.h"
#include "game/ecs/components/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/rules-model/LevelSolver.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "shell/Composition/PipPathGame.h"

namespace Runtime::Autoplay {

using namespace ECS::Game::Systems;
namespace Ext = ECS::Utils::Extensions::EcsExtensions;

ScreenAutoplay::ScreenAutoplay(Composition::PipPathGame& game, FindControl findControl, AutoplayDesc desc)
    : _game(game), _findControl(std::move(findControl)), _desc(desc) {
    _handler = game.App().AddFrameHandler(engine::EFrameStage::Input, [this] { OnFrame(); });
}

ScreenAutoplay::~ScreenAutoplay() { _game.App().RemoveFrameHandler(_handler); }

void ScreenAutoplay::Plan(int levelIndex) {
    _plan.clear();
    _plannedLevel = levelIndex;
    const auto* level = DataBase::General::GameCFG::ConfigsExtensions::GetConfig(_game.Config().Game->LevelConfigs(), levelIndex);
    if (!level) return;
    for (const auto& fill : ECS::Game::RulesModel::SolveLevel(*level).Fills) _plan[fill.Place] = fill.Tile;
}

void ScreenAutoplay::Press(float x, float y) {
    engine::Input& input = _game.App().GetInput();
    input.SetMousePosition({x, y});
    input.SetMouseButton(0, true);
    _pressed = true;
}

void ScreenAutoplay::OnFrame() {
    engine::Input& input = _game.App().GetInput();
    if (_pressed) {
        input.SetMouseButton(0, false);
        _pressed = false;
        return; // a press lasts one frame, a release the next
    }
    // Nothing can be seen, so nothing is tapped, while the black screen covers a transition.
    const auto& projectWindows = _game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows();
    if (!projectWindows.Empty()) return;
    engine::di::Container* container = _game.GameContainer();
    World* world = container ? container->TryResolve<World>() : nullptr;
    if (!world || Done()) return;
    if (_cooldown > 0) --_cooldown;

    const EGameStage stage = Ext::GetGameStageType(*world);
    if (stage != _lastStage || world != _plannedWorld) {
        _lastStage = stage;
        _stageTime = 0.0f;
        _actedOnStage = false;
    }
    _stageTime += _game.App().GetTime().DeltaTime();
    const Entity progress = Ext::GetEntity<GameDataComponent>(*world);
    if (progress.IsNull()) return;
    const int levelIndex = progress.Get<GameDataComponent>().ReferenceGameData.CurrentLevelIndex->Value();
    if (world != _plannedWorld || (stage == EGameStage::GameStart && levelIndex != _plannedLevel)) {
        _plannedWorld = world;
        Plan(levelIndex);
    }

    switch (stage) {
    case EGameStage::GameOver:
    case EGameStage::LevelCompleted: {
        if (_actedOnStage || _stageTime < _desc.MenuDelaySeconds) break;
        const bool won = stage == EGameStage::LevelCompleted;
        if (won && _completed + 1 >= _desc.Levels && _desc.Levels >= 0) {
            _actedOnStage = true;
            ++_completed;
            break;
        }
        if (PressControl(won ? EMenuControl::NextLevel : EMenuControl::Retry)) {
            _actedOnStage = true;
            ++(won ? _completed : _lost);
        }
        break;
    }
    case EGameStage::Tutorial:
        _tutorialSeen = true;
        if (_stageTime < _desc.TutorialDelaySeconds) break;
        [[fallthrough]];
    case EGameStage::GameStart:
    case EGameStage::Play:
        if (_cooldown == 0 && TapTile(*world, stage)) {
            _cooldown = 3;
            ++_taps;
        }
        break;
    default: break;
    }
}

bool ScreenAutoplay::TapTile(World& world, EGameStage stage) {
    auto& last = world.GetFilter<Inc<DominoComponent, PositionComponent, LastComponent>>();
    if (last.Count() == 0) return false;
    if (_desc.WaitForTutorialStop && stage == EGameStage::Play) {
        const Entity progress = Ext::GetEntity<GameDataComponent>(world);
        // A player in the tutorial waits to be shown the gap.
        if (!progress.IsNull() && progress.Get<GameDataComponent>().ValueGameData.IsTutorialMode) return false;
    }
    auto& next = world.GetFilter<Inc<DominoComponent, PositionComponent, NextComponent>>();
    const int gap = last.Get<PositionComponent>(0).Value + 1;
    const DominoComponent before = last.Get<DominoComponent>(0);
    const DominoComponent after = next.Count() > 0 ? next.Get<DominoComponent>(0) : DominoComponent::Empty;
    const auto planned = _plan.find(gap);
    const bool wrongMove = _desc.OneWrongMove && !_wrongMoveMade;

    auto& pool = world.GetFilter<Inc<MonoLinkComponent<ECS::Game::Views::DominoView>, InPoolComponent>>();
    ECS::Game::Views::DominoView* choice = nullptr;
    ECS::Game::Views::DominoView* wrong = nullptr;
    for (uint32_t i = 0; i < pool.Count(); ++i) {
        const Entity tile = pool.GetEntity(i);
        auto* view = pool.Get<MonoLinkComponent<ECS::Game::Views::DominoView>>(i).View;
        if (!view || !view->GetGameObject().ActiveInHierarchy() || tile.Has<DelayedDestroyComponent>()) continue;
        const DominoComponent value = tile.Get<DominoComponent>();
        const bool fits = PlaceDominoSystem::Matches(before, value, after);
        if (!fits && !wrong) wrong = view;
        if (choice) continue;
        if (planned != _plan.end()) {
            if (fits && value.SideValueA == planned->second.A && value.SideValueB == planned->second.B) choice = view;
        } else if (fits) {
            choice = view;
        }
    }
    // The wrong move waits for a tile that does not fit; until then the player plays well.
    const bool makeWrongMove = wrongMove && wrong;
    if (makeWrongMove) choice = wrong;
    engine::Camera* camera = _game.GameCamera();
    if (!choice || !camera) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(choice->DominoViewRoot->Position());
    if (screen.z <= 0.0f) return false;
    if (makeWrongMove) _wrongMoveMade = true;
    Press(screen.x, screen.y);
    return true;
}

bool ScreenAutoplay::PressControl(EMenuControl control) {
    engine::GameObject* button = _findControl ? _findControl(control) : nullptr;
    if (!button || !button->ActiveInHierarchy()) return false;
    const std::optional<engine::ui::Placement> placement = engine::ui::Locate(*button);
    if (!placement) return false;
    const glm::vec2 centre = placement->PlaneQuad().Bounds().Center();
    Press(centre.x, centre.y);
    ++_menuPresses;
    return true;
}

} // namespace Runtime::Autoplay
