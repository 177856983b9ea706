/*
 * Plays the game from a frame handler in the input stage. Each frame releases the pointer, answers
 * a pause, then updates the tracker and acts on the stage it reports: restart after a loss, load
 * the next level after a completed one, or tap a fitting pool tile.
 */
#include "game/bot/AutoplayBot.h"

#include "engine/platform/Application.h"
#include "game/bot/PoolTileChoice.h"
#include "game/ecs/components/EGameStage.h"
#include "game/scene/GameSession.h"
#include "game/systems/PoolTileSelection.h"

namespace ECS::Game::Bot {

using Components::EGameStage;

AutoplayBot::AutoplayBot(Scene::GameSession& session, AutoplayDesc desc)
    : _session(session), _desc(desc), _pointer(session.App().GetInput()),
      _tracker(session.Config().Game->LevelConfigs()) {
    _handler = session.App().AddFrameHandler(engine::EFrameStage::Input, [this] { OnFrame(); });
}

// The handler captures this, so it must not outlive the bot.
AutoplayBot::~AutoplayBot() { _session.App().RemoveFrameHandler(_handler); }

void AutoplayBot::OnFrame() {
    // Comes before every early return, so a press from the last frame is let go even when the
    // world is gone or the bot is done.
    _pointer.Release();
    engine::ecs::World* world = _session.World();
    if (!world || Done()) return;
    // A pause (the window lost the focus) is answered at once: the bot plays on.
    if (Systems::IsRunPaused(*world)) {
        _session.App().GetInput().PressKey(engine::EKey::P);
        return;
    }
    // A tap sets 3, which the next frames count down to 2, 1 and 0, so the third frame after it
    // may tap again. Paused frames return earlier and do not count.
    if (_cooldown > 0) --_cooldown;
    if (!_tracker.Update(*world, _session.App().GetTime().DeltaTime())) return;

    switch (_tracker.Stage()) {
    case EGameStage::GameOver:
        if (_tracker.ActionDue(_desc.MenuDelaySeconds)) {
            _tracker.MarkActed();
            ++_lost;
            _session.Restart();
        }
        break;
    case EGameStage::LevelCompleted:
        if (_tracker.ActionDue(_desc.MenuDelaySeconds)) {
            _tracker.MarkActed();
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
    const Views::DominoView* tile = ChoosePoolTile(*_session.World(), _tracker.Plan()).Fitting;
    const engine::Camera* camera = _session.Camera();
    // A false result leaves the cooldown at 0, so the tap is tried again on the next frame.
    if (!tile || !camera) return false;
    const std::optional<glm::vec2> screen = TileScreenPoint(*camera, *tile);
    if (!screen) return false;
    _pointer.Press(*screen);
    return true;
}

} // namespace ECS::Game::Bot
