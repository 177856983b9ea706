#pragma once
#include "game/bot/PointerPress.h"
#include "game/bot/StageTracker.h"

namespace ECS::Game::Scene {
class GameSession;
}

namespace ECS::Game::Bot {

struct AutoplayDesc {
    // Stop acting after this many completed levels (negative: never).
    int Levels = -1;
    // How long the bot looks at a finished or failed run before pressing next level or retry.
    float MenuDelaySeconds = 0.5f;
};

// Plays the game as a player would: every frame it reads the game state and, when a pool tile
// fits the current gap, presses the primary pointer on that tile's place on screen (so the
// selection goes through the camera ray cast). It follows the winning line of the level solver,
// so trap tiles are left for the gap they belong to. After a lost run it presses retry, after a
// won run next level (what the in-game menu's controls do). Registers itself in the frame's
// Input stage; main thread only.
class AutoplayBot {
public:
    AutoplayBot(Scene::GameSession& session, AutoplayDesc desc = {});
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    int CompletedLevels() const { return _completed; }
    int LostRuns() const { return _lost; }
    int Taps() const { return _taps; }
    // The requested number of levels is completed.
    bool Done() const { return _desc.Levels >= 0 && _completed >= _desc.Levels; }

private:
    void OnFrame();
    bool TapFittingTile();

    Scene::GameSession& _session;
    AutoplayDesc _desc;
    int _handler = 0;
    PointerPress _pointer;
    StageTracker _tracker;
    int _cooldown = 0;
    int _completed = 0;
    int _lost = 0;
    int _taps = 0;
};

} // namespace ECS::Game::Bot
