#pragma once
#include <functional>

#include "game/bot/PointerPress.h"
#include "game/bot/StageTracker.h"

namespace engine {
class GameObject;
}
namespace engine::ecs {
class World;
}
namespace Runtime::Composition {
class PipPathGame;
}

namespace Runtime::Autoplay {

// The in-game menu's two controls the player presses.
enum class EMenuControl { Retry, NextLevel };

struct AutoplayDesc {
    // Stop acting after this many completed levels (negative: never).
    int Levels = -1;
    // How long the player looks at a finished or failed run before pressing its control.
    float MenuDelaySeconds = 0.5f;
    // Make one wrong move: the first time a pool tile that does not fit the gap is on offer,
    // tap it (the run is lost and retried).
    bool OneWrongMove = false;
    // Leave the gaps the first tap did not fill until the character stops in front of one
    // (the tutorial stop), then fill it.
    bool WaitForTutorialStop = true;
    // How long the player looks at the tutorial stop before filling the gap.
    float TutorialDelaySeconds = 0.8f;
};

// Plays the whole game through its screens as a player would, with nothing but pointer presses
// injected into the frame's input: the first tap on a fitting pool tile starts the run (through
// the level-start screen), further taps fill the gaps along the level solver's winning line, and
// after a won or lost run it presses the in-game menu's next-level or retry control at its place
// on screen. The controls are found through `findControl` (null while they are not shown). It
// taps nothing while the black screen covers a transition. Registers itself in the frame's Input
// stage; main thread only.
class ScreenAutoplay {
public:
    using FindControl = std::function<engine::GameObject*(EMenuControl)>;

    ScreenAutoplay(Composition::PipPathGame& game, FindControl findControl, AutoplayDesc desc = {});
    ~ScreenAutoplay();
    ScreenAutoplay(const ScreenAutoplay&) = delete;
    ScreenAutoplay& operator=(const ScreenAutoplay&) = delete;

    int CompletedLevels() const { return _completed; }
    int LostRuns() const { return _lost; }
    int Taps() const { return _taps; }
    int MenuPresses() const { return _menuPresses; }
    bool TutorialStopSeen() const { return _tutorialSeen; }
    // The requested number of levels is completed.
    bool Done() const { return _desc.Levels >= 0 && _completed >= _desc.Levels; }

private:
    void OnFrame();
    bool TapTile(engine::ecs::World& world, ECS::Game::Components::EGameStage stage);
    bool PressControl(EMenuControl control);

    Composition::PipPathGame& _game;
    FindControl _findControl;
    AutoplayDesc _desc;
    int _handler = 0;
    ECS::Game::Bot::PointerPress _pointer;
    ECS::Game::Bot::StageTracker _tracker;
    int _pausedFrames = 0;
    int _cooldown = 0;
    bool _wrongMoveMade = false;
    bool _tutorialSeen = false;
    int _completed = 0;
    int _lost = 0;
    int _taps = 0;
    int _menuPresses = 0;
};

} // namespace Runtime::Autoplay
