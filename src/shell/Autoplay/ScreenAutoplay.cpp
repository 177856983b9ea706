/*
 * On each Input-stage frame this ends the previous press, steps the cooldown and the stage
 * tracker, then turns the stage into at most one action: a tile tap, a menu press or the Enter
 * key. The tracker supplies the stage, the time spent in it and the plan that the tile choice
 * follows. The two press methods answer whether a press was made; a failed try leaves the counters
 * and the cooldown alone, so a later frame can try again.
 */
#include "shell/Autoplay/ScreenAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasSpace.h"
#include "game/bot/PoolTileChoice.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/PoolTileSelection.h"
#include "game/systems/SystemsCommon.h"
#include "shell/Composition/PipPathGame.h"

namespace Runtime::Autoplay {

using namespace ECS::Game::Systems;
namespace Ext = ECS::Utils::Extensions::EcsExtensions;

ScreenAutoplay::ScreenAutoplay(Composition::PipPathGame& game, FindControl findControl, AutoplayDesc desc)
    : _game(game), _findControl(std::move(findControl)), _desc(desc), _pointer(game.App().GetInput()),
      _tracker(game.Config().Game->LevelConfigs()) {
    _handler = game.App().AddFrameHandler(engine::EFrameStage::Input, [this] { OnFrame(); });
}

// The handler captured this object, so it must go first, and the game must still be alive here.
ScreenAutoplay::~ScreenAutoplay() { _game.App().RemoveFrameHandler(_handler); }

void ScreenAutoplay::OnFrame() {
    if (_pointer.Release()) return; // a press lasts one frame, a release the next
    // Nothing can be seen, so nothing is tapped, while the black screen covers a transition.
    if (_game.BlackScreenShown()) return;
    World* world = _game.GameWorld();
    if (!world || Done()) return;
    // A pause (the window lost the focus) is answered with its default button, Resume.
    if (IsRunPaused(*world)) {
        // The first two paused frames only count; the third presses Enter and restarts the count,
        // so a pause that outlasts one press gets another three frames later.
        if (++_pausedFrames > 2) {
            _game.App().GetInput().PressKey(engine::EKey::Enter);
            _pausedFrames = 0;
        }
        return;
    }
    if (_cooldown > 0) --_cooldown;
    if (!_tracker.Update(*world, _game.App().GetTime().DeltaTime())) return;

    const EGameStage stage = _tracker.Stage();
    switch (stage) {
    case EGameStage::GameOver:
    case EGameStage::LevelCompleted: {
        if (!_tracker.ActionDue(_desc.MenuDelaySeconds)) break;
        const bool won = stage == EGameStage::LevelCompleted;
        // The last requested level is counted without a press, so no further level is started.
        // With Levels = 2 the first win (0 + 1 < 2) presses the control and the second (1 + 1 >=
        // 2) only counts. A negative Levels passes the first comparison, hence the second.
        if (won && _completed + 1 >= _desc.Levels && _desc.Levels >= 0) {
            _tracker.MarkActed();
            ++_completed;
            break;
        }
        if (PressControl(won ? EMenuControl::NextLevel : EMenuControl::Retry)) {
            _tracker.MarkActed();
            ++(won ? _completed : _lost);
        }
        break;
    }
    case EGameStage::Tutorial:
        _tutorialSeen = true;
        if (_tracker.TimeInStage() < _desc.TutorialDelaySeconds) break;
        [[fallthrough]];
    case EGameStage::GameStart:
    case EGameStage::Play:
        if (_cooldown == 0 && TapTile(*world, stage)) {
            // Frames that return early do not count this down; on the third that gets through it
            // reaches 0 and a tile can be tapped again.
            _cooldown = 3;
            ++_taps;
        }
        break;
    default: break;
    }
}

bool ScreenAutoplay::TapTile(World& world, EGameStage stage) {
    // GameStart is not held back, so the first tap can start the run.
    if (_desc.WaitForTutorialStop && stage == EGameStage::Play) {
        const Entity progress = Ext::GetEntity<GameDataComponent>(world);
        // A player in the tutorial waits to be shown the gap.
        if (!progress.IsNull() && progress.Get<GameDataComponent>().ValueGameData.IsTutorialMode) return false;
    }
    const ECS::Game::Bot::PoolTileChoice choice = ECS::Game::Bot::ChoosePoolTile(world, _tracker.Plan());
    // The wrong move waits for a tile that does not fit; until then the player plays well.
    const bool makeWrongMove = _desc.OneWrongMove && !_wrongMoveMade && choice.NotFitting;
    const ECS::Game::Views::DominoView* tile = makeWrongMove ? choice.NotFitting : choice.Fitting;
    const engine::Camera* camera = _game.GameCamera();
    if (!tile || !camera) return false;
    const std::optional<glm::vec2> screen = ECS::Game::Bot::TileScreenPoint(*camera, *tile);
    if (!screen) return false;
    // Set once nothing can stop the press, so a tile without a screen point does not use up the
    // wrong move.
    if (makeWrongMove) _wrongMoveMade = true;
    _pointer.Press(*screen);
    return true;
}

bool ScreenAutoplay::PressControl(EMenuControl control) {
    engine::GameObject* button = _findControl ? _findControl(control) : nullptr;
    if (!button || !button->ActiveInHierarchy()) return false;
    const std::optional<engine::ui::Placement> placement = engine::ui::Locate(*button);
    if (!placement) return false;
    _pointer.Press(placement->PlaneQuad().Bounds().Center());
    ++_menuPresses;
    return true;
}

} // namespace Runtime::Autoplay
